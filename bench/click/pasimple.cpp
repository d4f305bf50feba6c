// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A sound module the click benchmark compares: PulseAudio's simple API. Its calls block until the
// server has taken the samples, so a thread of this module's own writes them and waits for them
// to be played, a few milliseconds at a time so that stop() need not wait for the whole sound.
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>

#include "platform/soundmodule/pulseformat.h"
#include "platform/soundoutput.h"

namespace {

constexpr pa_usec_t kBufferUs = 20'000;

class SimpleOutput final : public platform::SoundOutput {
 public:
  bool start(const wavefile::Format& format, const char* samples, std::size_t size) override {
    stop();
    const pa_sample_spec spec{pulseSampleFormat(format.sample),
                              static_cast<std::uint32_t>(format.sampleRate),
                              static_cast<std::uint8_t>(format.channels)};
    if (!pa_sample_spec_valid(&spec)) return false;
    const std::uint32_t serverChooses = UINT32_MAX;
    const pa_buffer_attr buffer{serverChooses,
                                static_cast<std::uint32_t>(pa_usec_to_bytes(kBufferUs, &spec)),
                                serverChooses, serverChooses, serverChooses};
    stream_ = pa_simple_new(nullptr, "Vellumora", PA_STREAM_PLAYBACK, nullptr, "Click", &spec,
                            nullptr, &buffer, nullptr);
    if (!stream_) return false;
    lengthUs_ = static_cast<std::int64_t>(pa_bytes_to_usec(size, &spec));
    played_ = failed_ = stopping_ = false;
    const std::size_t chunk = std::max<std::size_t>(pa_usec_to_bytes(kBufferUs / 2, &spec), 1);
    worker_ = std::thread([this, samples, size, chunk] {
      for (std::size_t at = 0; at < size && !stopping_; at += chunk) {
        if (pa_simple_write(stream_, samples + at, std::min(chunk, size - at), nullptr) < 0) {
          failed_ = true;
          return;
        }
      }
      if (stopping_) return;
      if (pa_simple_drain(stream_, nullptr) < 0) {
        failed_ = true;
        return;
      }
      played_ = true;
    });
    return true;
  }

  std::int64_t playedUs() override { return played_ ? lengthUs_ : 0; }
  bool running() override { return !failed_; }

  void stop() override {
    stopping_ = true;
    if (worker_.joinable()) worker_.join();
    if (stream_) pa_simple_free(stream_);
    stream_ = nullptr;
  }

 private:
  pa_simple* stream_ = nullptr;
  std::thread worker_;
  std::int64_t lengthUs_ = 0;
  std::atomic<bool> played_ = false, failed_ = false, stopping_ = false;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) platform::SoundOutput* vellumoraSoundOutput() {
  static SimpleOutput* const output = new SimpleOutput;
  return output;
}
