// The click sound: what reaches the audio output, how long the game waits for it, the default
// sound for a file that cannot be played, and the sound module opened only when first used.
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTimer>
#include <fstream>
#include <string>

#include "fixture.h"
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
    QElapsedTimer clock;
    clock.start();
    platform::playWaveAndWait(
        name,
        [this] {
          ++outputsAsked;
          return &output;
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

TEST_F(ClickSound, TheMultimediaLibrariesLoadWithTheSoundModuleOnly) {
  program->start();
  EXPECT_FALSE(mapped("libQt6Multimedia"));
  EXPECT_EQ(platform::openSoundModule(QStringLiteral("no-such-module.so")), nullptr);
  platform::SoundOutput* real = platform::openSoundModule(QStringLiteral(VELLUMORA_SOUND_MODULE));
  ASSERT_NE(real, nullptr);
  EXPECT_TRUE(mapped("libQt6Multimedia"));
  // The real output plays the click here too, or says there is no audio output.
  copyData("click.wav");
  bool beeped = false;
  platform::playWaveAndWait(
      "click.wav", [real] { return real; }, [&] { beeped = true; });
  EXPECT_FALSE(beeped);
}

}  // namespace
