// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sequential text records, the format of every data file: lines ended by CR LF, fields separated
// by commas, text fields in double quotes with nothing escaped, number fields in plain decimal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace records {

// Reads fields in order across lines.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  // The next field's text: a quoted field up to the next double quote, any other up to the next
  // comma or line end (blanks around it dropped). Blank lines are passed over, but a comma at the
  // end of a line is followed by one empty field. nullopt once the input is used up.
  std::optional<std::string> text();
  // The next field as a number: its leading number, 0 when it holds none.
  std::optional<std::int64_t> number();
  // The next field as a whole number; nullopt too when the field holds anything else.
  std::optional<std::int64_t> strictNumber(bool* wasField = nullptr);
  bool atEnd() const;
  // Whether a quoted field ran to the end of the input without its closing quote, as in a file
  // cut short inside it.
  bool cutShort() const { return cutShort_; }

 private:
  void skipSeparator();
  std::string_view bytes_;
  std::size_t pos_ = 0;
  bool afterComma_ = false;  // the last field ended at a comma
  bool cutShort_ = false;
};

// Builds a file's bytes line by line.
class Writer {
 public:
  // A text field; a double quote cannot be stored, so it is written as an apostrophe.
  Writer& text(std::string_view value);
  Writer& number(std::int64_t value);
  Writer& endLine();
  const std::string& bytes() const { return bytes_; }

 private:
  void separate();
  std::string bytes_;
  bool lineStarted_ = false;
};

}  // namespace records
