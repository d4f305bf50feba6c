// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The click sound: a WAV file played to its end before the caller goes on. The sound output is
// the sound server's, in a module of the game's own that is opened the first time a sound plays,
// so the sound server's client library is not loaded while the game starts.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "platform/soundoutput.h"

namespace platform {

// How long a sound may hold the game: its own length and, for the output to start and drain,
// `slackMs` more but never more than twice the length again, and never more than `longestMs` (a
// click lasts about 0.1 s; a long file is cut off rather than freezing the game).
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

}  // namespace platform
