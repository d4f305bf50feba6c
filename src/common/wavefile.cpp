// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/wavefile.h"

#include <algorithm>

namespace wavefile {

namespace {

// Finds the playable samples in a WAVE file held in memory, without copying them. The walk goes
// from chunk to chunk, turns the format chunk into a Format and then cuts the data chunk down to
// whole frames of that format. The result is a view into the caller's bytes, so those must outlive
// it. Numbers are put together byte by byte, so neither alignment nor the machine's byte order
// matters.
std::uint32_t le32(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  // The top byte is widened first, because shifting it by 24 as an int could reach the sign bit.
  return b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24);
}
std::uint16_t le16(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

std::optional<Format> decodeFormat(std::string_view chunk) {
  // The fields read below end at byte 16, where the bits per sample stop.
  if (chunk.size() < 16) return std::nullopt;
  const char* f = chunk.data();
  std::uint16_t tag = le16(f);
  const int channels = le16(f + 2);
  const std::uint32_t rate = le32(f + 4);
  const int bits = le16(f + 14);
  // The extensible layout names the real format in its sub-format's first two bytes.
  if (tag == kExtensible && chunk.size() >= 26) tag = le16(f + 24);
  Format format;
  if (tag == kPcm && bits == 8) {
    format.sample = SampleFormat::UInt8;
  } else if (tag == kPcm && bits == 16) {
    format.sample = SampleFormat::Int16;
  } else if (tag == kPcm && bits == 32) {
    format.sample = SampleFormat::Int32;
  } else if (tag == kFloat && bits == 32) {
    format.sample = SampleFormat::Float;
  } else {
    return std::nullopt;
  }
  // At least one channel and a nonzero rate keep the later divisions by frame size and sample rate
  // valid.
  if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) return std::nullopt;
  format.channels = channels;
  format.sampleRate = static_cast<int>(rate);
  return format;
}

}  // namespace

int Format::bytesPerFrame() const {
  const int bytes = sample == SampleFormat::UInt8 ? 1 : sample == SampleFormat::Int16 ? 2 : 4;
  return bytes * channels;
}

std::int64_t Format::durationUs(std::size_t bytes) const {
  // A partial frame at the end is dropped. With 16-bit stereo at 44100 frames a second, 176400
  // bytes are 44100 frames, or 1000000 microseconds.
  const auto frames = static_cast<std::int64_t>(bytes / static_cast<std::size_t>(bytesPerFrame()));
  return frames * 1'000'000 / sampleRate;
}

std::optional<Wave> decode(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    return std::nullopt;
  std::optional<Format> format;
  std::size_t pos = 12;
  // pos never passes the end, so the subtraction cannot wrap; fewer than eight bytes left cannot
  // hold a chunk header.
  while (bytes.size() - pos >= 8) {
    const std::string_view id = bytes.substr(pos, 4);
    const std::size_t size = le32(bytes.data() + pos + 4);
    const std::size_t body = pos + 8;
    const std::string_view chunk = bytes.substr(body, std::min(size, bytes.size() - body));
    if (id == "fmt ") {
      format = decodeFormat(chunk);
      if (!format) return std::nullopt;
    } else if (id == "data" && format) {
      const std::size_t frame = static_cast<std::size_t>(format->bytesPerFrame());
      // With frames of 4 bytes, a chunk of 10 bytes keeps 8.
      const std::string_view samples = chunk.substr(0, chunk.size() - chunk.size() % frame);
      if (samples.empty()) return std::nullopt;
      return Wave{*format, samples};
    }
    // Chunks are padded to an even length; a size past the end ends the walk.
    const std::size_t next = body + size + (size & 1);
    if (next > bytes.size() || next <= pos) break;
    pos = next;
  }
  return std::nullopt;
}

}  // namespace wavefile
