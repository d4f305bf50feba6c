// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The random source: uniform values r with 0 <= r < 1, held exactly as r = bits / 2^24 so that
// floor(n * r) is computed with integer arithmetic and gives the same result on every build.
#pragma once

#include <cstdint>
#include <vector>

namespace rnd {

constexpr int kBits = 24;
constexpr std::uint32_t kScale = 1u << kBits;

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void seed(std::uint64_t value) = 0;
  // The next value r, as the 24-bit whole number r * 2^24.
  virtual std::uint32_t next() = 0;
};

// floor(n * r) for the next value r: a whole number from 0 to n - 1.
inline int below(RandomSource& source, int n) {
  return static_cast<int>((static_cast<std::uint64_t>(n) * source.next()) >> kBits);
}

// The generator of the game: a 64-bit linear congruential generator whose top 24 bits give r.
// Its output is fixed by this code alone, so word-list files read back on every platform.
class Generator final : public RandomSource {
 public:
  explicit Generator(std::uint64_t seedValue = 0) { seed(seedValue); }
  void seed(std::uint64_t value) override;
  std::uint32_t next() override;

 private:
  std::uint64_t state_ = 0;
};

// Plays back a fixed sequence of values, for tests; reseeding is recorded and ignored.
class Scripted final : public RandomSource {
 public:
  explicit Scripted(std::vector<std::uint32_t> values) : values_(std::move(values)) {}
  // The 24-bit value for r; r must lie in [0, 1).
  static std::uint32_t fromUnit(double r);
  void seed(std::uint64_t value) override { seeds_.push_back(value); }
  std::uint32_t next() override;
  std::size_t drawn() const { return position_; }
  const std::vector<std::uint64_t>& seeds() const { return seeds_; }

 private:
  std::vector<std::uint32_t> values_;
  std::size_t position_ = 0;
  std::vector<std::uint64_t> seeds_;
};

}  // namespace rnd
