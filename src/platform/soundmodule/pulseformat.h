// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound server's name for each sample format a WAV file may hold.
#pragma once

#include <pulse/sample.h>

#include "common/wavefile.h"

inline pa_sample_format_t pulseSampleFormat(wavefile::SampleFormat sample) {
  switch (sample) {
    case wavefile::SampleFormat::UInt8:
      return PA_SAMPLE_U8;
    case wavefile::SampleFormat::Int16:
      return PA_SAMPLE_S16LE;
    case wavefile::SampleFormat::Int32:
      return PA_SAMPLE_S32LE;
    case wavefile::SampleFormat::Float:
      return PA_SAMPLE_FLOAT32LE;
  }
  return PA_SAMPLE_INVALID;
}
