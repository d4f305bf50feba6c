// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The click sound: what reaches the audio output, how long the game waits for it, the default
// sound for a file that cannot be played, the sound module opened only when first used, and the
// click played on a real sound server.
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "fixture.h"
#include "nullsink.h"
#include "platform/sound.h"

namespace {

// An audio output that plays nothing and reports what a real one would.
class FakeOutput final : public platform::SoundOutput {
 public:
  enum class Plays {
    InTime,     // its played time follows the clock
    AllAtOnce,  // it takes every sample at once and reports them played
    Never,      // it never gets going
    Breaks,     // it stops of itself after 20 ms
  };
  Plays plays = Plays::InTime;
  bool hasOutput = true;

  int starts = 0, stops = 0;
  wavefile::Format format;
  std::string samples;
  qint64 stoppedAfterMs = -1;

  bool start(const wavefile::Format& f, const char* data, std::size_t size) override {
    ++starts;
    format = f;
    samples.assign(data, size);
    clock_.start();
    return hasOutput;
  }
  std::int64_t playedUs() override {
    switch (plays) {
      case Plays::InTime:
      case Plays::Breaks:
        return clock_.elapsed() * 1000;
      case Plays::AllAtOnce:
        return 1'000'000'000;
      case Plays::Never:
        break;
    }
    return 0;
  }
  bool running() override { return plays != Plays::Breaks || clock_.elapsed() < 20; }
  void stop() override {
    ++stops;
    stoppedAfterMs = clock_.elapsed();
  }

 private:
  QElapsedTimer clock_;
};

// A 16-bit mono WAV file of `ms` milliseconds of silence at 8000 frames a second.
std::string silence(int ms) {
  const auto le = [](std::uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  const std::uint32_t bytes = static_cast<std::uint32_t>(ms) * 16;
  return "RIFF" + le(36 + bytes, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) +
         le(16000, 4) + le(2, 2) + le(16, 2) + "data" + le(bytes, 4) + std::string(bytes, '\0');
}

class ClickSound : public WindowTest {
 protected:
  // Plays a file and says how long the call took, in milliseconds.
  qint64 play(const std::string& name, platform::SoundBound bound = {}) {
    return play(name, &output, bound);
  }
  qint64 play(const std::string& name, platform::SoundOutput* to, platform::SoundBound bound = {}) {
    QElapsedTimer clock;
    clock.start();
    platform::playWaveAndWait(
        name,
        [this, to] {
          ++outputsAsked;
          return to;
        },
        [this] { ++beeps; }, bound);
    return clock.elapsed();
  }
  FakeOutput output;
  int outputsAsked = 0;
  int beeps = 0;
};

TEST_F(ClickSound, TheDeliveredClickReachesTheOutputWhole) {
  copyData("click.wav");
  const std::string bytes = readFile("click.wav");
  play("click.wav");
  EXPECT_EQ(beeps, 0);
  ASSERT_EQ(output.starts, 1);
  EXPECT_EQ(output.format, (wavefile::Format{wavefile::SampleFormat::Int16, 1, 22050}));
  EXPECT_EQ(output.samples.size(), 3968u);
  EXPECT_EQ(output.samples, bytes.substr(bytes.size() - output.samples.size()));
  EXPECT_EQ(output.stops, 1);
}

TEST_F(ClickSound, WaitsUntilTheSoundHasBeenHeard) {
  writeFile("tock.wav", silence(200));
  for (const FakeOutput::Plays plays : {FakeOutput::Plays::InTime, FakeOutput::Plays::AllAtOnce}) {
    output.plays = plays;
    const qint64 waited = play("tock.wav");
    // An output that takes the samples at once has still played them only after their length.
    EXPECT_GE(waited, 200);
    EXPECT_LT(waited, 1000);
    EXPECT_GE(output.stoppedAfterMs, 200) << "the sound is not cut short";
  }
}

// The wait turns the event loop, so timers run and the windows repaint while the sound plays.
TEST_F(ClickSound, TheWindowsGoOnPaintingWhileTheSoundPlays) {
  writeFile("tock.wav", silence(100));
  bool timerRan = false;
  QTimer::singleShot(20, [&] { timerRan = true; });
  play("tock.wav");
  EXPECT_TRUE(timerRan);
}

TEST_F(ClickSound, WaitsNoLongerThanTheBound) {
  output.plays = FakeOutput::Plays::Never;
  const platform::SoundBound bound{.longestMs = 400, .slackMs = 100};
  // Its length and the slack, where that is within the bound.
  writeFile("short.wav", silence(50));
  qint64 waited = play("short.wav", bound);
  EXPECT_GE(waited, 150);
  EXPECT_LT(waited, 400);
  // Never more than the bound.
  writeFile("long.wav", silence(2000));
  waited = play("long.wav", bound);
  EXPECT_GE(waited, 400);
  EXPECT_LT(waited, 1500);
  EXPECT_EQ(output.stops, 2) << "a sound cut off is stopped";
  // An output that stops of itself ends the wait.
  output.plays = FakeOutput::Plays::Breaks;
  EXPECT_LT(play("long.wav"), 1000);
}

TEST_F(ClickSound, AFileThatCannotBePlayedGetsTheDefaultSound) {
  writeFile("noise.wav", "RIFF\x04\0\0\0WAVE");
  writeFile("mp3.wav", "ID3\x03");
  std::filesystem::create_directory(folder / "folder.wav");
  ASSERT_EQ(::mkfifo((folder / "pipe.wav").c_str(), 0644), 0);        // opening it would wait
  std::filesystem::create_symlink("/dev/zero", folder / "zero.wav");  // reading it never ends
  for (const char* name :
       {"missing.wav", "noise.wav", "mp3.wav", "folder.wav", "pipe.wav", "zero.wav"}) {
    beeps = 0;
    EXPECT_LT(play(name), 50) << name << ": nothing is waited for";
    EXPECT_EQ(beeps, 1) << name;
  }
  EXPECT_EQ(outputsAsked, 0) << "no output is opened for what cannot play";

  // Without an audio output nothing plays, and nothing is waited for.
  copyData("click.wav");
  beeps = 0;
  output.hasOutput = false;
  EXPECT_LT(play("click.wav"), 50);
  EXPECT_EQ(beeps, 0);
  EXPECT_EQ(output.starts, 1);
}

bool mapped(const char* library) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

TEST_F(ClickSound, TheSoundLibraryLoadsWithTheSoundModuleOnly) {
  program->start();
  EXPECT_FALSE(mapped("libpulse"));
  EXPECT_EQ(platform::openSoundModule(QStringLiteral("no-such-module.so")), nullptr);
  platform::SoundOutput* real = platform::openSoundModule(QStringLiteral(VELLUMORA_SOUND_MODULE));
  ASSERT_NE(real, nullptr);
  EXPECT_TRUE(mapped("libpulse"));
  // Where no sound server answers, nothing plays and nothing is waited for.
  ASSERT_EQ(setenv("PULSE_SERVER", (folder / "no-server").c_str(), 1), 0);
  copyData("click.wav");
  EXPECT_LT(play("click.wav", real), 50);
  EXPECT_EQ(beeps, 0);
}

// The delivered click on a real sound server: every sample reaches its output, and the game goes
// on once the sound has been played there.
TEST_F(ClickSound, TheClickPlaysOnARealSoundServer) {
  NullSink server("vellumora-click-test");
  ASSERT_TRUE(server.ready()) << "pulseaudio did not start; scripts/deps.sh installs it";
  ASSERT_EQ(setenv("PULSE_SERVER", server.server().c_str(), 1), 0);
  // What the server's output plays, recorded in the click's own format.
  const std::filesystem::path heard = folder / "heard.raw";
  QProcess recorder;
  recorder.start(QStringLiteral("parec"),
                 {QStringLiteral("--device=null.monitor"), QStringLiteral("--format=s16le"),
                  QStringLiteral("--rate=22050"), QStringLiteral("--channels=1"),
                  QStringLiteral("--latency-msec=100"), QStringLiteral("--raw"),
                  QString::fromStdString(heard.string())});
  ASSERT_TRUE(recorder.waitForStarted());
  const auto recording = [&] {
    QProcess list;
    list.start(QStringLiteral("pactl"),
               {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")});
    return list.waitForFinished() && !list.readAllStandardOutput().trimmed().isEmpty();
  };
  ASSERT_TRUE(QTest::qWaitFor(recording, 10000));

  platform::SoundOutput* real = platform::openSoundModule(QStringLiteral(VELLUMORA_SOUND_MODULE));
  ASSERT_NE(real, nullptr);
  copyData("click.wav");
  const std::string click = readFile("click.wav");
  const std::string_view samples = std::string_view(click).substr(click.size() - 3968);
  for (int time = 0; time < 2; ++time) {
    const qint64 waited = play("click.wav", real);
    EXPECT_EQ(beeps, 0);
    EXPECT_GE(waited, 90) << "the click has been played before the game goes on";
    EXPECT_LT(waited, 1090) << "and its end is seen within the bound";
  }
  // Both clicks reach the output: the recording holds their energy, as near as resampling keeps
  // it (the server plays at its own rate) and a recorder on a busy machine loses none of it.
  // Samples in another byte order would hold ten times as much.
  const auto energy = [](std::string_view bytes) {
    double sum = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
      const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                    static_cast<std::uint8_t>(bytes[i + 1]) << 8);
      sum += static_cast<double>(sample) * sample;
    }
    return sum;
  };
  const double played = 2 * energy(samples);
  double recorded = 0;
  const auto heardAll = [&] {
    recorded = energy(readFile("heard.raw"));
    return recorded > 0.6 * played;
  };
  EXPECT_TRUE(QTest::qWaitFor(heardAll, 5000)) << recorded << " of " << played;
  EXPECT_LT(recorded, 1.5 * played);
  recorder.terminate();
  recorder.waitForFinished();
}

// A null sink with no other stream renders up to two seconds ahead and reports the click's end
// that late. The game goes on once the server's timing of the stream says the click has played,
// and never later than twice the click's length past its end (and a few polls of slack).
TEST_F(ClickSound, AnIdleSinkHoldsTheGameNoLongerThanTheBound) {
  NullSink server("vellumora-click-idle-test", /*idle=*/true);
  ASSERT_TRUE(server.ready()) << "pulseaudio did not start; scripts/deps.sh installs it";
  ASSERT_EQ(setenv("PULSE_SERVER", server.server().c_str(), 1), 0);
  platform::SoundOutput* real = platform::openSoundModule(QStringLiteral(VELLUMORA_SOUND_MODULE));
  ASSERT_NE(real, nullptr);
  copyData("click.wav");
  constexpr qint64 kClickMs = 90;
  for (int time = 0; time < 3; ++time) {
    const qint64 waited = play("click.wav", real);
    EXPECT_EQ(beeps, 0);
    EXPECT_GE(waited, kClickMs) << "click " << time << " is not cut short";
    EXPECT_LT(waited, 3 * kClickMs + 60) << "click " << time << " ends within the bound";
  }
}

}  // namespace
