// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The click sound's file format: a RIFF WAVE file of PCM samples (8, 16 or 32 bits) or 32-bit
// float samples, the format its sound output plays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace wavefile {

enum class SampleFormat { UInt8, Int16, Int32, Float };

struct Format {
  SampleFormat sample = SampleFormat::Int16;
  int channels = 1;    // 1 to 8
  int sampleRate = 0;  // 1000 to 384000 frames a second
  bool operator==(const Format&) const = default;

  int bytesPerFrame() const;
  // Microseconds that `bytes` bytes of samples last.
  std::int64_t durationUs(std::size_t bytes) const;
};

struct Wave {
  Format format;
  std::string_view samples;  // within the decoded bytes: whole frames, never empty
};

// The format and samples of the first "data" chunk after a "fmt " chunk; nullopt for a file
// that is not such a WAVE file or holds no whole frame. A chunk cut short by the file's end is
// taken as far as it goes.
std::optional<Wave> decode(std::string_view bytes);

}  // namespace wavefile
