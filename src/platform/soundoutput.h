// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What plays the click sound's decoded samples, and how the sound module that makes the real one
// is found. Plain C++ without Qt, so that a sound module links its sound library alone.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/wavefile.h"

namespace platform {

// What plays decoded samples. The real one lives in the sound module; tests put fakes in its
// place.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Starts playing the samples, which stay valid until stop(); false where there is no audio
  // output or it cannot play the format.
  virtual bool start(const wavefile::Format& format, const char* samples, std::size_t size) = 0;
  // Microseconds of the samples played so far.
  virtual std::int64_t playedUs() = 0;
  // False once the output has stopped of itself (an error, the device gone).
  virtual bool running() = 0;
  virtual void stop() = 0;
};

// The module's file name and the function it exports, which makes its output.
inline constexpr const char* kSoundModule = "libvellumora_sound.so";
inline constexpr const char* kSoundModuleEntry = "vellumoraSoundOutput";
using SoundModuleEntry = SoundOutput* (*)();

}  // namespace platform
