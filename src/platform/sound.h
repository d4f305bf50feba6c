// The click sound: a WAV file played to its end before the caller goes on. The sound output is
// Qt Multimedia's, in a module of the game's own that is opened the first time a sound plays, so
// the multimedia libraries and the sound server's are not loaded while the game starts.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "common/wavefile.h"

namespace platform {

// What plays decoded samples. The real one lives in the sound module; tests put fakes in its
// place.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Starts playing the samples, which stay valid until stop(); false where there is no audio
  // output or it cannot play the format.
  virtual bool start(const wavefile::Format& format, const char* samples, std::size_t size) = 0;
  // Microseconds of the samples played so far.
  virtual std::int64_t playedUs() = 0;
  // False once the output has stopped of itself (an error, the device gone).
  virtual bool running() = 0;
  virtual void stop() = 0;
};

// How long a sound may hold the game: its own length and `slackMs` more for the output to start
// and drain, and never more than `longestMs` (a click lasts about 0.1 s; a long file is cut off
// rather than freezing the game).
struct SoundBound {
  int longestMs = 5000;
  int slackMs = 1000;
};

// Plays the file (by bare name, in the working directory) on the output that `output` gives and
// returns when it has ended, stopping it at the bound. While it plays the windows repaint, and
// clicks and keys wait until it has ended. A missing file, or one that is not a WAV file the
// output plays, calls `beep` (the system's default sound); with no audio output, or a null
// output, nothing plays. `output` is asked only for a file that can be played.
void playWaveAndWait(const std::string& fileName, const std::function<SoundOutput*()>& output,
                     const std::function<void()>& beep, SoundBound bound = {});

// The output of the sound module at `path`; null (with a warning) where it cannot be opened. The
// module stays open for the rest of the process.
SoundOutput* openSoundModule(const QString& path);
// The output of the sound module beside the executable, opened on first use.
SoundOutput* moduleSoundOutput();

// The module's file name and the function it exports, which makes its output.
inline constexpr const char* kSoundModule = "libvellumora_sound.so";
inline constexpr const char* kSoundModuleEntry = "vellumoraSoundOutput";
using SoundModuleEntry = SoundOutput* (*)();

}  // namespace platform
