// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLibrary>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "common/atomicfile.h"

namespace platform {

namespace {

// Larger files are not played: a few seconds of sound fit well below this.
constexpr std::size_t kLargestFile = 16 << 20;

}  // namespace

void playWaveAndWait(const std::string& fileName, const std::function<SoundOutput*()>& outputOf,
                     const std::function<void()>& beep, SoundBound bound) {
  // Only a file is read: opening a pipe would wait for a writer, and a device may never end.
  const std::string bytes = atomicfile::read(fileName, kLargestFile).value_or(std::string());
  const std::optional<wavefile::Wave> wave = wavefile::decode(bytes);
  if (!wave) {
    // A file that is there but cannot be played gets the default sound, as a missing one does.
    beep();
    return;
  }
  SoundOutput* output = outputOf();
  if (!output) return;
  if (!output->start(wave->format, wave->samples.data(), wave->samples.size())) return;

  // An output may take every sample at once, long before they are heard; it has played them all
  // once its played time reaches the sound's length. Stopping earlier would cut the sound.
  const std::int64_t lengthUs = wave->format.durationUs(wave->samples.size());
  const qint64 lengthMs = lengthUs / 1000;
  const qint64 limitMs =
      std::min<qint64>(bound.longestMs, lengthMs + std::min<qint64>(bound.slackMs, 2 * lengthMs));
  QEventLoop loop;
  QElapsedTimer clock;
  clock.start();
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    const bool played = output->playedUs() >= lengthUs && clock.elapsed() * 1000 >= lengthUs;
    if (played || !output->running() || clock.elapsed() >= limitMs) loop.quit();
  });
  poll.start();
  // Clicks and keys wait in the queue until the sound has ended; painting goes on.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  output->stop();
}

SoundOutput* openSoundModule(const QString& path) {
  // Never unloaded: the output must not outlive its code.
  QLibrary module(path);
  module.setLoadHints(QLibrary::PreventUnloadHint);
  const auto entry = reinterpret_cast<SoundModuleEntry>(module.resolve(kSoundModuleEntry));
  if (!entry) {
    qWarning("The click sound cannot play: %s", qPrintable(module.errorString()));
    return nullptr;
  }
  return entry();
}

SoundOutput* moduleSoundOutput() {
  static SoundOutput* const output =
      openSoundModule(QDir(QCoreApplication::applicationDirPath()).filePath(kSoundModule));
  return output;
}

}  // namespace platform
