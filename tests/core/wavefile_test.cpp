// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/wavefile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using wavefile::SampleFormat;

// Writes the lowest byte first, as RIFF files hold their numbers: le(1000, 4) gives E8 03 00 00.
std::string le(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

// The size field leaves out the padding byte that follows a body of odd length: "odd" is stored
// with size 3 but takes four bytes. A reader that forgets the extra byte looks for the next chunk
// one byte too early.
std::string chunk(const std::string& id, const std::string& body) {
  return id + le(static_cast<std::uint32_t>(body.size()), 4) + body +
         (body.size() % 2 ? std::string(1, '\0') : "");
}

std::string fmt(int tag, int channels, int rate, int bits) {
  // Bytes for one sample of every channel: 2 for 16-bit mono, which makes 44100 bytes a second at
  // a rate of 22050.
  const int frame = channels * bits / 8;
  return le(tag, 2) + le(channels, 2) + le(rate, 4) + le(rate * frame, 4) + le(frame, 2) +
         le(bits, 2);
}

std::string riff(const std::string& chunks) {
  // The size counts the four letters of "WAVE" and the chunks, but not "RIFF" or the size field
  // itself.
  return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

TEST(WaveFile, ReadsTheFormatAndTheSamples) {
  const std::string samples = "abcdefgh";
  const std::string extensible = fmt(0xFFFE, 2, 48000, 32) + le(22, 2) + le(32, 2) + le(3, 4) +
                                 le(3, 2) + std::string(14, '\0');  // float sub-format
  struct Case {
    const char* what;
    std::string bytes;
    wavefile::Format format;
    std::string samples;
  } cases[] = {
      {"16-bit mono",
       riff(chunk("fmt ", fmt(1, 1, 22050, 16)) + chunk("data", samples)),
       {SampleFormat::Int16, 1, 22050},
       samples},
      {"8-bit, a chunk of odd length before the data",
       riff(chunk("fmt ", fmt(1, 1, 8000, 8)) + chunk("LIST", "odd") + chunk("data", "xyz")),
       {SampleFormat::UInt8, 1, 8000},
       "xyz"},
      {"32-bit stereo, a part frame dropped",
       riff(chunk("fmt ", fmt(1, 2, 44100, 32)) + chunk("data", samples + "abc")),
       {SampleFormat::Int32, 2, 44100},
       samples},
      {"float in the extensible layout",
       riff(chunk("fmt ", extensible) + chunk("data", samples)),
       {SampleFormat::Float, 2, 48000},
       samples},
      {"8-bit in eight channels, the most it plays",
       riff(chunk("fmt ", fmt(1, 8, 48000, 8)) + chunk("data", samples + "ab")),
       {SampleFormat::UInt8, 8, 48000},
       samples},
      {"a data chunk cut short by the file's end",
       riff(chunk("fmt ", fmt(1, 1, 22050, 16))) + "data" + le(1000, 4) + "abcd",
       {SampleFormat::Int16, 1, 22050},
       "abcd"},
  };
  for (const Case& c : cases) {
    const auto wave = wavefile::decode(c.bytes);
    ASSERT_TRUE(wave) << c.what;
    EXPECT_EQ(wave->format, c.format) << c.what;
    EXPECT_EQ(wave->samples, c.samples) << c.what;
  }
}

TEST(WaveFile, RefusesWhatItCannotPlay) {
  const std::string data = chunk("data", "abcd");
  // Nearly every case is a readable file but for one fault, and the rates lie just outside the
  // limits. The size 0xFFFFFFFF would wrap if it were added to a position in 32 bits.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not RIFF", "RIFX" + le(4, 4) + "WAVE"},
      {"not WAVE", "RIFF" + le(4, 4) + "AVI "},
      {"no format", riff(data)},
      {"data before the format", riff(data + chunk("fmt ", fmt(1, 1, 22050, 16)))},
      {"24-bit", riff(chunk("fmt ", fmt(1, 1, 22050, 24)) + data)},
      {"ADPCM", riff(chunk("fmt ", fmt(2, 1, 22050, 16)) + data)},
      {"no channels", riff(chunk("fmt ", fmt(1, 0, 22050, 16)) + data)},
      {"nine channels", riff(chunk("fmt ", fmt(1, 9, 22050, 16)) + data)},
      {"a rate too low", riff(chunk("fmt ", fmt(1, 1, 999, 16)) + data)},
      {"a rate too high", riff(chunk("fmt ", fmt(1, 1, 384001, 16)) + data)},
      {"a format chunk too short", riff(chunk("fmt ", fmt(1, 1, 22050, 16).substr(0, 15)) + data)},
      {"no whole frame", riff(chunk("fmt ", fmt(1, 2, 22050, 16)) + chunk("data", "abc"))},
      {"a chunk size past the end",
       riff(chunk("fmt ", fmt(1, 1, 22050, 16))) + "junk" + le(0xFFFFFFFF, 4) + data},
  };
  for (const Case& c : cases) EXPECT_FALSE(wavefile::decode(c.bytes)) << c.what;
}

TEST(WaveFile, TheDeliveredClickLastsAboutATenthOfASecond) {
  // Binary mode keeps the bytes as they are; text mode may change line ends on Windows. A file
  // that cannot be opened leaves the text empty, and the decoding below then fails.
  std::ifstream in(VELLUMORA_DATA "/click.wav", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const auto wave = wavefile::decode(bytes.str());
  ASSERT_TRUE(wave);
  EXPECT_EQ(wave->format, (wavefile::Format{SampleFormat::Int16, 1, 22050}));
  // The limit of 100 microseconds is about two samples, as one lasts some 45 at 22050 a second.
  EXPECT_NEAR(static_cast<double>(wave->format.durationUs(wave->samples.size())), 90'000, 100);
}

}  // namespace
