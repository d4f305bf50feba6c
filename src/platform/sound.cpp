#include "platform/sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace platform {

namespace {
// The click lasts about 0.1 s; a long file is cut off here rather than freezing the game.
constexpr int kLongestWaitMs = 5000;
}  // namespace

void playWaveAndWait(const std::string& fileName) {
  const QFileInfo file(QDir::current(), QString::fromStdString(fileName));
  if (!file.isFile()) {
    QApplication::beep();
    return;
  }
  // No audio output: nothing can play, and there is nothing to wait for.
  if (QMediaDevices::defaultAudioOutput().isNull()) return;

  QSoundEffect effect;
  QEventLoop loop;
  bool started = false;
  bool failed = false;
  // play() must run once only: a second call while the sound plays stops it at once.
  const auto startWhenReady = [&] {
    if (started || effect.status() != QSoundEffect::Ready) return;
    started = true;
    effect.play();
  };
  QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
    if (effect.status() == QSoundEffect::Error) {
      failed = true;
      loop.quit();
      return;
    }
    startWhenReady();
  });
  QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
    if (started && !effect.isPlaying()) loop.quit();
  });
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);

  // A sample played before is cached and may be ready, even playing, once setSource returns.
  effect.setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
  startWhenReady();
  if (effect.status() == QSoundEffect::Error) failed = true;
  const bool over = failed || (started && !effect.isPlaying());
  if (!over) {
    limit.start(kLongestWaitMs);
    // Clicks and keys wait in the queue until the sound has ended; painting goes on.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  effect.stop();
  // A file that is there but cannot be played gets the default sound, as a missing one does.
  if (failed) QApplication::beep();
}

}  // namespace platform
