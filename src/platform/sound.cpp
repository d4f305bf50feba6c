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
constexpr int kLongestWaitMs = 5000;
}

void playWaveAndWait(const std::string& fileName) {
  const QFileInfo file(QDir::current(), QString::fromStdString(fileName));
  if (!file.isFile()) {
    QApplication::beep();
    return;
  }
  if (QMediaDevices::defaultAudioOutput().isNull()) return;

  QSoundEffect effect;
  QEventLoop loop;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
    if (effect.status() == QSoundEffect::Ready) effect.play();
    if (effect.status() == QSoundEffect::Error) loop.quit();
  });
  QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
    if (!effect.isPlaying() && effect.status() == QSoundEffect::Ready) loop.quit();
  });
  effect.setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
  if (effect.status() == QSoundEffect::Ready) effect.play();
  limit.start(kLongestWaitMs);
  // The player's clicks and keys wait until the sound has ended; painting goes on.
  if (effect.status() != QSoundEffect::Error) loop.exec(QEventLoop::ExcludeUserInputEvents);
  effect.stop();
}

}  // namespace platform
