// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/records.h"

#include "common/numtext.h"

namespace records {
namespace {
bool isBlank(char c) {
  return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}
}  // namespace

bool Reader::atEnd() const {
  if (afterComma_) return false;
  std::size_t p = pos_;
  while (p < bytes_.size() && (isBlank(bytes_[p]) || isLineEnd(bytes_[p]))) ++p;
  return p >= bytes_.size();
}

// After a field: one comma, or one line end (CR LF, CR or LF).
void Reader::skipSeparator() {
  afterComma_ = false;
  if (pos_ >= bytes_.size()) return;
  if (bytes_[pos_] == ',') {
    ++pos_;
    afterComma_ = true;
  } else if (bytes_[pos_] == '\r') {
    ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  } else if (bytes_[pos_] == '\n') {
    ++pos_;
  }
}

std::optional<std::string> Reader::text() {
  // A comma at the end of a line leaves one empty field before the line end, so that a record
  // missing its last value does not take the next line's first field in its place.
  if (afterComma_) {
    while (pos_ < bytes_.size() && isBlank(bytes_[pos_])) ++pos_;
    if (pos_ >= bytes_.size() || isLineEnd(bytes_[pos_])) {
      skipSeparator();
      return std::string();
    }
  }
  // Blank lines and blanks before a field are passed over.
  while (pos_ < bytes_.size() && (isBlank(bytes_[pos_]) || isLineEnd(bytes_[pos_]))) ++pos_;
  if (pos_ >= bytes_.size()) return std::nullopt;

  std::string value;
  if (bytes_[pos_] == '"') {
    const std::size_t close = bytes_.find('"', pos_ + 1);
    const std::size_t end = close == std::string_view::npos ? bytes_.size() : close;
    if (close == std::string_view::npos) cutShort_ = true;
    value.assign(bytes_.substr(pos_ + 1, end - pos_ - 1));
    pos_ = close == std::string_view::npos ? bytes_.size() : close + 1;
    // Anything between the closing quote and the separator is not part of the field.
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_])) ++pos_;
  } else {
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_])) ++pos_;
    std::string_view raw = bytes_.substr(start, pos_ - start);
    while (!raw.empty() && isBlank(raw.back())) raw.remove_suffix(1);
    value.assign(raw);
  }
  skipSeparator();
  return value;
}

std::optional<std::int64_t> Reader::number() {
  const auto field = text();
  if (!field) return std::nullopt;
  return numtext::plain(*field);
}

std::optional<std::int64_t> Reader::strictNumber(bool* wasField) {
  const auto field = text();
  if (wasField) *wasField = field.has_value();
  if (!field) return std::nullopt;
  return numtext::strict(*field);
}

void Writer::separate() {
  if (lineStarted_) bytes_ += ',';
  lineStarted_ = true;
}

Writer& Writer::text(std::string_view value) {
  separate();
  bytes_ += '"';
  for (char c : value) bytes_ += c == '"' ? '\'' : c;
  bytes_ += '"';
  return *this;
}

Writer& Writer::number(std::int64_t value) {
  separate();
  bytes_ += numtext::write(value);
  return *this;
}

Writer& Writer::endLine() {
  bytes_ += "\r\n";
  lineStarted_ = false;
  return *this;
}

}  // namespace records
