// The few text operations the game needs on UTF-8 text, the same on every machine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace utf8 {

// The text split into its characters, each one UTF-8 sequence; a malformed byte is one character.
std::vector<std::string> characters(std::string_view text);

// Number of characters.
std::size_t length(std::string_view text);

// Upper case by Unicode's simple case mapping, character by character, so each character stays
// one character ("ß" stays as it is). Malformed bytes stay as they are.
std::string toUpper(std::string_view text);

// The code point of each character (a malformed byte gives its own value).
std::vector<char32_t> codePoints(std::string_view text);

}  // namespace utf8
