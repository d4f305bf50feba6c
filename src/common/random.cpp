// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/random.h"

#include <stdexcept>

namespace rnd {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
constexpr std::uint64_t kIncrement = 1442695040888963407ull;
}  // namespace

void Generator::seed(std::uint64_t value) {
  // Mix the seed once so that nearby seeds start far apart.
  state_ = value ^ 0x9E3779B97F4A7C15ull;
  next();
}

std::uint32_t Generator::next() {
  state_ = state_ * kMultiplier + kIncrement;
  return static_cast<std::uint32_t>(state_ >> (64 - kBits));
}

std::uint32_t Scripted::fromUnit(double r) {
  if (!(r >= 0.0 && r < 1.0)) throw std::invalid_argument("r must lie in [0, 1)");
  return static_cast<std::uint32_t>(r * kScale);
}

std::uint32_t Scripted::next() {
  if (position_ >= values_.size()) throw std::out_of_range("scripted random source ran out");
  return values_[position_++];
}

}  // namespace rnd
