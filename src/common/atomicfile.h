// Whole-file reads and atomic replacement of files by their bare names in the working directory.
#pragma once

#include <optional>
#include <string>

namespace atomicfile {

// The largest file read by default.
constexpr std::size_t kLargestRead = 64u << 20;

// The file's bytes, or nullopt when it is missing or cannot be read. Files larger than
// maxBytes are refused as well, so a stray huge file cannot exhaust memory.
std::optional<std::string> read(const std::string& path, std::size_t maxBytes = kLargestRead);

// Writes the bytes to a new file beside path, flushes it, then renames it over path, so a failure
// at any point leaves the old file whole. Returns false, leaving path untouched, on failure.
bool write(const std::string& path, const std::string& bytes);

bool exists(const std::string& path);

}  // namespace atomicfile
