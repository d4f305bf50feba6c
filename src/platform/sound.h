// The click sound: a WAV file played to its end before the caller goes on.
#pragma once

#include <string>

namespace platform {

// Plays the file (by bare name, in the working directory) and returns when it has ended. While
// it plays the windows repaint, and clicks and keys wait until it has ended. A missing file, or
// one that cannot be decoded, plays the system's default sound; with no audio output nothing
// plays. Files are PCM (8, 16 or 32 bits) or 32-bit float WAV, played through a Qt Multimedia
// audio sink. The wait never exceeds a few seconds.
void playWaveAndWait(const std::string& fileName);

}  // namespace platform
