// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A sound module the click benchmark compares: decoded samples played through a Qt Multimedia
// audio sink, with Qt's own buffer or, where VELLUMORA_SINK_BUFFER_MS is defined, a buffer of
// that many milliseconds.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <memory>

#include "platform/soundoutput.h"

namespace {

QAudioFormat::SampleFormat sampleFormat(wavefile::SampleFormat sample) {
  switch (sample) {
    case wavefile::SampleFormat::UInt8:
      return QAudioFormat::UInt8;
    case wavefile::SampleFormat::Int16:
      return QAudioFormat::Int16;
    case wavefile::SampleFormat::Int32:
      return QAudioFormat::Int32;
    case wavefile::SampleFormat::Float:
      return QAudioFormat::Float;
  }
  // Reached only by a value that matches no enumerator above.
  return QAudioFormat::Unknown;
}

class SinkOutput final : public platform::SoundOutput {
 public:
  // Returns once the sink has been started, without waiting for the sound to end; a sound still
  // playing is cut off first.
  bool start(const wavefile::Format& format, const char* samples, std::size_t size) override {
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    QAudioFormat audio;
    audio.setSampleFormat(sampleFormat(format.sample));
    audio.setChannelCount(format.channels);
    audio.setSampleRate(format.sampleRate);
    // Wraps the caller's samples without copying them, so they must stay valid until stop() or the
    // next start().
    samples_ = QByteArray::fromRawData(samples, static_cast<qsizetype>(size));
    source_ = std::make_unique<QBuffer>(&samples_);
    source_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, audio);
#ifdef VELLUMORA_SINK_BUFFER_MS
    // bytesForDuration() takes microseconds, hence the factor 1000: 20 ms of 16-bit mono at 22050
    // Hz is 441 frames, 882 bytes. The size has to be set before the sink starts to take effect.
    sink_->setBufferSize(audio.bytesForDuration(VELLUMORA_SINK_BUFFER_MS * 1000));
#endif
    sink_->start(source_.get());
    return running();
  }

  std::int64_t playedUs() override {
    return sink_ ? sink_->processedUSecs() : 0;
  }

  bool running() override {
    // An idle sink still passes the state test; a stopped one, or any error, does not.
    return sink_ && sink_->error() == QAudio::NoError && sink_->state() != QAudio::StoppedState;
  }

  // The sink reads from the buffer and the buffer from the byte array, so they go in that order.
  // Harmless when nothing was started.
  void stop() override {
    if (sink_) sink_->stop();
    sink_.reset();
    source_.reset();
    samples_.clear();
  }

 private:
  QByteArray samples_;
  std::unique_ptr<QBuffer> source_;
  std::unique_ptr<QAudioSink> sink_;
};

}  // namespace

extern "C" Q_DECL_EXPORT platform::SoundOutput* vellumoraSoundOutput() {
  // Created on the first call and never deleted, so no destructor runs at process exit.
  static SinkOutput* const output = new SinkOutput;
  return output;
}
