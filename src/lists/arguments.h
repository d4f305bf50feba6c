// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the companion command's subcommands share: their arguments, how they say they were used
// wrongly or refuse input, and reading a list file.
#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/atomicfile.h"
#include "lists/command.h"
#include "wordlists/textlist.h"

namespace lists {

inline constexpr const char* kProgram = "vellumora-lists";

// The arguments after the command's name: positional ones, options with a value, and switches.
struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> values;
  std::set<std::string> switches;
  std::string problem;  // set on wrong use
  std::optional<std::string> value(const std::string& option) const {
    const auto at = values.find(option);
    if (at == values.end()) return std::nullopt;
    return at->second;
  }
};

Arguments parse(const std::vector<std::string>& args, const std::set<std::string>& valued,
                const std::set<std::string>& switches);

int wrongUse(std::ostream& err, const std::string& problem);
int refused(std::ostream& err, const std::string& problem);
std::string quoted(const std::string& s);

// Says that a file atomicfile::read refused cannot be read, and why, as read() told it.
std::string unreadable(const std::string& path, atomicfile::Unreadable why);

// Says that a file was left as it was, and why, as atomicfile::write told it.
std::string unwritable(const std::string& path, atomicfile::Unwritable why);

// A list file's words, or nullopt with the reason said on err.
std::optional<std::vector<std::string>> readList(const std::string& path, std::ostream& err);

// A text file's bytes, or nullopt with the reason said on err: it cannot be read, or it is not
// UTF-8 text.
std::optional<std::string> readTextFile(const std::string& path, std::ostream& err);

// Whether anything stands under the name, a link to nothing included. A name too long, or one
// whose way runs through something that is no folder or may not be searched, holds nothing: the
// write that follows says why it cannot be made. Where the system cannot look, the name is taken.
bool taken(const std::string& path);

// Whether writing `output` would replace the list being read.
bool replacesTheList(const std::string& output, const std::string& list);

// Reports refused lines (or notes), each after the program's name and `prefix`: the first ones
// given, at most kListed, then how many more there were, as more(n) says it, so a file that is no
// list at all does not flood the terminal.
constexpr std::size_t kListed = 20;
void listLines(std::ostream& err, const std::string& prefix, const std::vector<std::string>& lines,
               std::size_t count, std::string (*more)(std::size_t));

// "3 more lines are refused".
std::string moreRefused(std::size_t n);

// Reports the lines of a text that a list file cannot keep, as listLines does.
void listRefusals(std::ostream& err, const std::string& path, const textlist::Read& read);

// Whether the text is a language code such as "de", "fr_CA", "sr@latin" or "pt-BR.UTF-8".
bool languageCode(std::string_view code);

template <class Number>
std::optional<Number> wholeNumber(const std::string& text) {
  Number value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int makeWorksheet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const Environment& env);

}  // namespace lists
