#include "platform/sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace platform {

namespace {

// A click lasts about 0.1 s; a long file is cut off here rather than freezing the game.
constexpr qint64 kLongestWaitMs = 5000;
// Time allowed beyond the sound's own length for the output to start and drain.
constexpr qint64 kSlackMs = 1000;
// Larger files are not played: a few seconds of sound fit well below this.
constexpr qint64 kLargestFile = 16 << 20;

struct Wave {
  QAudioFormat format;
  QByteArray samples;
};

std::uint32_t le32(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24);
}
std::uint16_t le16(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

// The samples and format of a RIFF WAVE file holding PCM (8, 16 or 32 bits) or 32-bit float
// samples; nullopt for anything else.
std::optional<Wave> decodeWave(const QByteArray& bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.constData(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.constData() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  std::optional<QAudioFormat> format;
  qsizetype pos = 12;
  while (pos + 8 <= bytes.size()) {
    const char* chunk = bytes.constData() + pos;
    const qsizetype size = le32(chunk + 4);
    const qsizetype body = pos + 8;
    const qsizetype available = std::min<qsizetype>(size, bytes.size() - body);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
      const char* f = bytes.constData() + body;
      std::uint16_t tag = le16(f);
      const int channels = le16(f + 2);
      const int rate = static_cast<int>(le32(f + 4));
      const int bits = le16(f + 14);
      if (tag == 0xFFFE && available >= 26) tag = le16(f + 24);  // the extensible layout
      QAudioFormat::SampleFormat sample = QAudioFormat::Unknown;
      if (tag == 1 && bits == 8) sample = QAudioFormat::UInt8;
      if (tag == 1 && bits == 16) sample = QAudioFormat::Int16;
      if (tag == 1 && bits == 32) sample = QAudioFormat::Int32;
      if (tag == 3 && bits == 32) sample = QAudioFormat::Float;
      if (sample == QAudioFormat::Unknown || channels < 1 || channels > 8 || rate < 1000 ||
          rate > 384000)
        return std::nullopt;
      format.emplace();
      format->setSampleFormat(sample);
      format->setChannelCount(channels);
      format->setSampleRate(rate);
    } else if (std::memcmp(chunk, "data", 4) == 0 && format) {
      const qsizetype frame = format->bytesPerFrame();
      QByteArray samples = bytes.mid(body, available - available % frame);
      if (samples.isEmpty()) return std::nullopt;
      return Wave{*format, std::move(samples)};
    }
    pos = body + size + (size & 1);  // chunks are padded to an even length
  }
  return std::nullopt;
}

std::optional<Wave> readWave(const QString& path) {
  QFile in(path);
  if (in.size() > kLargestFile || !in.open(QIODevice::ReadOnly)) return std::nullopt;
  return decodeWave(in.readAll());
}

}  // namespace

void playWaveAndWait(const std::string& fileName) {
  const QFileInfo file(QDir::current(), QString::fromStdString(fileName));
  if (!file.isFile()) {
    QApplication::beep();
    return;
  }
  const std::optional<Wave> wave = readWave(file.absoluteFilePath());
  if (!wave) {
    // A file that is there but cannot be played gets the default sound, as a missing one does.
    QApplication::beep();
    return;
  }
  // No audio output: nothing can play, and there is nothing to wait for.
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;

  QByteArray samples = wave->samples;
  QBuffer source(&samples);
  source.open(QIODevice::ReadOnly);
  QAudioSink sink(device, wave->format);
  const qint64 lengthUs = wave->format.durationForBytes(static_cast<qint32>(samples.size()));
  const qint64 limitMs = std::min(kLongestWaitMs, lengthUs / 1000 + kSlackMs);

  // The sink takes every sample at once, long before they are heard; it has played them all
  // once its processed time reaches the sound's length. Stopping earlier would cut the sound.
  QEventLoop loop;
  QElapsedTimer clock;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    const bool played = sink.processedUSecs() >= lengthUs && clock.elapsed() * 1000 >= lengthUs;
    if (played || sink.state() == QAudio::StoppedState || clock.elapsed() >= limitMs) loop.quit();
  });
  clock.start();
  sink.start(&source);
  if (sink.error() == QAudio::NoError && sink.state() != QAudio::StoppedState) {
    poll.start();
    // Clicks and keys wait in the queue until the sound has ended; painting goes on.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  sink.stop();
}

}  // namespace platform
