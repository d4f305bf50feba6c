// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A sound module the click benchmark compares: the desktop's event-sound library. It reads the
// file itself, so it plays "click.wav" of the working folder and takes only the samples' length
// from the caller. Where VELLUMORA_CANBERRA_CACHE is defined the sound stays in the sound
// server's cache after its first play, and later plays come from there.
#include <canberra.h>
#include <stdlib.h>

#include <atomic>
#include <cstdint>

#include "platform/soundoutput.h"

namespace {

constexpr std::uint32_t kPlay = 1;

class CanberraOutput final : public platform::SoundOutput {
 public:
  bool start(const wavefile::Format& format, const char*, std::size_t size) override {
    stop();
    if (!context_ && ca_context_create(&context_) != CA_SUCCESS) return false;
    char* path = realpath("click.wav", nullptr);
    if (!path) return false;
    // The click's samples are 16-bit.
    lengthUs_ = static_cast<std::int64_t>(size) * 1'000'000 /
                (static_cast<std::int64_t>(format.sampleRate) * 2 * format.channels);
    finished_ = false;
    failed_ = false;
    ca_proplist* properties = nullptr;
    ca_proplist_create(&properties);
    ca_proplist_sets(properties, CA_PROP_MEDIA_FILENAME, path);
    ca_proplist_sets(properties, CA_PROP_EVENT_ID, "vellumora-click");
#ifdef VELLUMORA_CANBERRA_CACHE
    ca_proplist_sets(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "permanent");
#else
    ca_proplist_sets(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
#endif
    const int result = ca_context_play_full(context_, kPlay, properties, &onFinished, this);
    ca_proplist_destroy(properties);
    free(path);
    playing_ = result == CA_SUCCESS;
    return playing_;
  }

  std::int64_t playedUs() override {
    return finished_ ? lengthUs_ : 0;
  }
  bool running() override {
    return !failed_;
  }

  void stop() override {
    if (playing_) ca_context_cancel(context_, kPlay);
    playing_ = false;
  }

 private:
  static void onFinished(ca_context*, std::uint32_t, int error, void* self) {
    auto* output = static_cast<CanberraOutput*>(self);
    if (error == CA_SUCCESS) {
      output->finished_ = true;
    } else {
      output->failed_ = true;
    }
  }

  ca_context* context_ = nullptr;
  std::int64_t lengthUs_ = 0;
  bool playing_ = false;
  std::atomic<bool> finished_ = false;
  std::atomic<bool> failed_ = false;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) platform::SoundOutput* vellumoraSoundOutput() {
  static CanberraOutput* const output = new CanberraOutput;
  return output;
}
