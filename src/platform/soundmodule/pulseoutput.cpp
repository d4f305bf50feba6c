// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound module: decoded samples played to the desktop's sound server (PulseAudio, or
// PipeWire's PulseAudio service) through libpulse. The game opens this module the first time it
// plays a sound, so the sound library is not loaded while the game starts.
//
// libpulse runs a thread of its own: every call here holds its lock, and the callbacks run on
// that thread with the lock held. Nothing here waits on the server longer than kConnectMs, so a
// server that does not answer holds the game no longer than the caller's bound.
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstdint>

#include "platform/soundmodule/pulseformat.h"
#include "platform/soundoutput.h"

namespace {

// How long start() waits for the server to accept the connection. A local server answers
// within a millisecond or two; one that takes longer gets the next sound instead.
constexpr int kConnectMs = 200;
// The stream's buffer. Small, so that the click is heard at once and its end is reported soon
// after it has been heard; libpulse is asked for the rest of the sound as the server plays.
constexpr pa_usec_t kBufferUs = 20'000;

bool connecting(pa_context_state_t state) {
  return state == PA_CONTEXT_UNCONNECTED || state == PA_CONTEXT_CONNECTING ||
         state == PA_CONTEXT_AUTHORIZING || state == PA_CONTEXT_SETTING_NAME;
}

class Locked {
 public:
  explicit Locked(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
  ~Locked() { pa_threaded_mainloop_unlock(loop_); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  pa_threaded_mainloop* loop_;
};

class PulseOutput final : public platform::SoundOutput {
 public:
  bool start(const wavefile::Format& format, const char* samples, std::size_t size) override {
    stop();
    if (!loop_ && !startLoop()) return false;
    Locked lock(loop_);
    if (!connected()) return false;
    spec_ = {pulseSampleFormat(format.sample), static_cast<std::uint32_t>(format.sampleRate),
             static_cast<std::uint8_t>(format.channels)};
    if (!pa_sample_spec_valid(&spec_)) return false;
    // WAV files order their channels as this map does; channels past its names are auxiliary.
    pa_channel_map map;
    pa_channel_map_init_extend(&map, spec_.channels, PA_CHANNEL_MAP_WAVEEX);
    pa_proplist* properties = pa_proplist_new();
    // The desktop sets the volume of event sounds apart from music and speech.
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
    stream_ = pa_stream_new_with_proplist(context_, "Click", &spec_, &map, properties);
    pa_proplist_free(properties);
    if (!stream_) return false;
    samples_ = samples;
    size_ = size;
    written_ = 0;
    drained_ = false;
    pa_stream_set_write_callback(stream_, &PulseOutput::onWritable, this);
    const std::uint32_t serverChooses = UINT32_MAX;
    pa_buffer_attr buffer{serverChooses,
                          static_cast<std::uint32_t>(pa_usec_to_bytes(kBufferUs, &spec_)),
                          serverChooses, serverChooses, serverChooses};
    // The server's timing of the stream, kept up to date and followed between updates, says
    // when the sound has been played; a sink that drains late says so only long after.
    const auto flags = static_cast<pa_stream_flags_t>(
        PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
    if (pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) < 0) {
      dropStream();
      return false;
    }
    return true;
  }

  std::int64_t playedUs() override {
    Locked lock(loop_);
    const auto lengthUs = static_cast<std::int64_t>(pa_bytes_to_usec(size_, &spec_));
    if (drained_) return lengthUs;
    if (!stream_ || pa_stream_get_state(stream_) != PA_STREAM_READY) return 0;
    // Once the sink has taken every sample, what is left is its own latency, which it plays in
    // real time; the stream's clock stops there, as the stream has nothing more to play.
    const pa_timing_info* timing = pa_stream_get_timing_info(stream_);
    if (timing && !timing->read_index_corrupt && timing->read_index >= 0 &&
        static_cast<std::size_t>(timing->read_index) >= size_) {
      const auto sinceUs = static_cast<std::int64_t>(pa_timeval_age(&timing->timestamp));
      return lengthUs - static_cast<std::int64_t>(timing->sink_usec) + sinceUs;
    }
    pa_usec_t played = 0;
    return pa_stream_get_time(stream_, &played) == 0 ? static_cast<std::int64_t>(played) : 0;
  }

  bool running() override {
    Locked lock(loop_);
    return stream_ && PA_STREAM_IS_GOOD(pa_stream_get_state(stream_));
  }

  void stop() override {
    if (!loop_) return;
    Locked lock(loop_);
    dropStream();
  }

 private:
  bool startLoop() {
    loop_ = pa_threaded_mainloop_new();
    if (loop_ && pa_threaded_mainloop_start(loop_) == 0) return true;
    if (loop_) pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
    return false;
  }

  // Connects to the server, or finds the connection made for an earlier sound, waiting at most
  // kConnectMs. A connection the server has dropped is made anew.
  bool connected() {
    if (context_ && !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) {
      pa_context_unref(context_);
      context_ = nullptr;
    }
    if (!context_) {
      pa_proplist* properties = pa_proplist_new();
      pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Vellumora");
      pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "org.vellumora.Vellumora");
      pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "org.vellumora.Vellumora");
      context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Vellumora",
                                              properties);
      pa_proplist_free(properties);
      if (!context_) return false;
      pa_context_set_state_callback(context_, &PulseOutput::onContextState, this);
      // A game does not start a sound server of its own; the desktop starts one.
      if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
    }
    if (connecting(pa_context_get_state(context_))) {
      pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
      timeval deadline;
      pa_timeval_add(pa_gettimeofday(&deadline), pa_usec_t{kConnectMs} * PA_USEC_PER_MSEC);
      timedOut_ = false;
      pa_time_event* timer = api->time_new(api, &deadline, &PulseOutput::onTimeout, this);
      while (connecting(pa_context_get_state(context_)) && !timedOut_)
        pa_threaded_mainloop_wait(loop_);
      api->time_free(timer);
    }
    return pa_context_get_state(context_) == PA_CONTEXT_READY;
  }

  void dropStream() {
    if (drain_) {
      pa_operation_cancel(drain_);
      pa_operation_unref(drain_);
      drain_ = nullptr;
    }
    if (stream_) {
      pa_stream_set_write_callback(stream_, nullptr, nullptr);
      pa_stream_disconnect(stream_);
      pa_stream_unref(stream_);
      stream_ = nullptr;
    }
  }

  static void onContextState(pa_context*, void* self) {
    pa_threaded_mainloop_signal(static_cast<PulseOutput*>(self)->loop_, 0);
  }

  static void onTimeout(pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
    auto* output = static_cast<PulseOutput*>(self);
    output->timedOut_ = true;
    pa_threaded_mainloop_signal(output->loop_, 0);
  }

  // The server asks for `bytes` more; once it has them all it is asked to play them out.
  static void onWritable(pa_stream* stream, std::size_t bytes, void* self) {
    auto* output = static_cast<PulseOutput*>(self);
    const std::size_t now = std::min(bytes, output->size_ - output->written_);
    if (now > 0) {
      // libpulse copies the samples (no free callback), so the caller's buffer is not held.
      pa_stream_write(stream, output->samples_ + output->written_, now, nullptr, 0,
                      PA_SEEK_RELATIVE);
      output->written_ += now;
    }
    if (output->written_ == output->size_ && !output->drain_)
      output->drain_ = pa_stream_drain(stream, &PulseOutput::onDrained, self);
  }

  static void onDrained(pa_stream*, int success, void* self) {
    if (success) static_cast<PulseOutput*>(self)->drained_ = true;
  }

  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  pa_operation* drain_ = nullptr;
  pa_sample_spec spec_{};
  const char* samples_ = nullptr;
  std::size_t size_ = 0;
  std::size_t written_ = 0;
  bool drained_ = false;
  bool timedOut_ = false;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) platform::SoundOutput* vellumoraSoundOutput() {
  static PulseOutput* const output = new PulseOutput;
  return output;
}
