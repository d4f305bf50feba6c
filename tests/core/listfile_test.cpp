// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/listfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "common/records.h"

namespace {

using listfile::Error;
using Words = std::vector<std::string>;

// Binary mode keeps the CR LF line ends untouched on every platform, which the byte-for-byte
// comparison needs. A file that cannot be opened gives an empty string, so the caller has to check
// for that first.
std::string readFixture(const std::string& name) {
  std::ifstream in(std::string(VELLUMORA_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The 24-bit value r * 2^24 whose key floor(93 * r) is k.
std::uint32_t forKey(int k) {
  // Adding 92 before dividing by 93 rounds up, giving the smallest value that yields k. For k = 1
  // it is 180401, since 180401 * 93 = 16777293 just reaches 2^24, while 180400 * 93 = 16777200
  // would still give key 0.
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(k) * rnd::kScale + 92) / 93);
}

// The text fields after the count line, as written.
Words storedWords(const std::string& bytes) {
  records::Reader in(bytes);
  // The first field is the count and is thrown away. The loop below then runs until the reader has
  // no field left; an empty quoted field still counts as a field and is kept.
  in.text();
  Words out;
  while (auto field = in.text()) out.push_back(*field);
  return out;
}

// The words the reader should give for these stored texts: one key stream across all of them.
Words unscrambledFromSeed(const Words& stored) {
  // The generator is made once, outside the loop, because each word continues with the keys after
  // those the word before it used. Restarting it per word would decode only the first word
  // correctly.
  rnd::Generator random(listfile::kSeed);
  Words out;
  for (const auto& s : stored) out.push_back(listfile::unscramble(s, random));
  return out;
}

// Files already in players' hands must keep loading: the fixture was written by this encoder, and
// a change of generator or seed shows up here first.
TEST(ListFile, CheckedInFileStillReadsAndIsWrittenByteForByte) {
  const std::string bytes = readFixture("sample.vlm");
  // An unreadable fixture comes back empty, so this stops the test before it reports a misleading
  // decoding error.
  ASSERT_FALSE(bytes.empty());
  const Words words = {"BADGER", "HERON", "OTTER", "WALRUS", "ZEBRA"};

  const auto decoded = listfile::decodeListFile(bytes);
  ASSERT_TRUE(decoded.ok()) << listfile::describe(decoded);
  EXPECT_EQ(decoded.words, words);
  // Reading alone would not notice a change in quoting, line ends or the count line, so the same
  // words are also encoded and compared with the file.
  EXPECT_EQ(listfile::encodeListFile(words), bytes);
  // The second word's scrambled text holds a comma, read as part of the quoted field.
  EXPECT_NE(bytes.find("\"R,V3U\"\r\n"), std::string::npos);
}

// The alphabet has 92 characters, codes 35 to 126, but keys run from 0 to 92, so keys 0 and 92
// both leave a character as it is. Otherwise the key is added and the sum wraps: A is 30 places
// after #, so key 61 reaches ~ at place 91, and key 62 makes 92, which wraps to #.
TEST(ListFile, KeysWrapAroundTheEndOfTheAlphabet) {
  struct Case {
    char plain;
    int key;
    char stored;
  } cases[] = {
      {'~', 0, '~'},  {'~', 92, '~'}, {'~', 1, '#'},  {'~', 91, '}'}, {'#', 92, '#'},
      {'#', 91, '~'}, {'A', 0, 'A'},  {'A', 61, '~'}, {'A', 62, '#'}, {'Z', 37, '#'},
  };
  for (const auto& c : cases) {
    rnd::Scripted forward({forKey(c.key)});
    EXPECT_EQ(listfile::scramble(std::string(1, c.plain), forward), std::string(1, c.stored))
        << c.plain << " key " << c.key;
    rnd::Scripted back({forKey(c.key)});
    EXPECT_EQ(listfile::unscramble(std::string(1, c.stored), back), std::string(1, c.plain))
        << c.stored << " key " << c.key;
  }
}

// Both directions must skip the same characters without using up a key, or every later letter
// would be shifted by the wrong one. Here A takes key 5 and becomes F, and B takes key 7 and
// becomes I, whatever stands between them.
TEST(ListFile, CharactersOutsideTheAlphabetDrawNoKey) {
  rnd::Scripted random({forKey(5), forKey(7)});
  EXPECT_EQ(listfile::scramble(" A\"\x7F\xC3\xA9 B\n", random), "FI");
  EXPECT_EQ(random.drawn(), 2u);
  rnd::Scripted back({forKey(5), forKey(7)});
  EXPECT_EQ(listfile::unscramble("F \"I\x80", back), "AB");
  EXPECT_EQ(back.drawn(), 2u);
}

// The list holds a repeated word, a word with all 92 characters and lower case, so order,
// duplicates and case must all survive. Encoding the decoded words again must give the same bytes.
TEST(ListFile, RoundTripsEveryAlphabetWord) {
  std::string allCodes;
  for (int c = 35; c <= 126; ++c) allCodes += static_cast<char>(c);
  const Words words = {"APPLE", "APPLE", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", allCodes, "lower~case", "Q"};
  const std::string bytes = listfile::encodeListFile(words);

  const auto decoded = listfile::decodeListFile(bytes);
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(decoded.words, words);
  EXPECT_EQ(listfile::encodeListFile(decoded.words), bytes);

  const Words stored = storedWords(bytes);
  ASSERT_EQ(stored.size(), words.size());
  EXPECT_NE(stored[0], stored[1]) << "the key stream runs on between equal words";
  EXPECT_EQ(bytes.substr(0, 3), "6\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

// ICE CREAM uses eight keys, the second word none, and PLUM starts at the ninth key when writing
// and when reading. The emptied word still takes a line, so the count and the positions of later
// words hold.
TEST(ListFile, DropsCharactersOutsideTheAlphabetWithoutDisturbingLaterWords) {
  const std::string bytes = listfile::encodeListFile({"ICE CREAM", " \t\"\xC3\xA9", "PLUM"});
  const Words stored = storedWords(bytes);
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0].size(), 8u);
  EXPECT_NE(bytes.find("\r\n\"\"\r\n"), std::string::npos) << "an empty quoted field";

  const auto decoded = listfile::decodeListFile(bytes);
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(decoded.words, (Words{"ICECREAM", "", "PLUM"}));
}

// Characters come in order of first appearance and a multi-byte UTF-8 character is named whole,
// not byte by byte. The ends of the alphabet, # and ~, are kept, while 0x7F, one past the end, is
// not.
TEST(ListFile, NamesEachCharacterItCannotKeepOnce) {
  const struct {
    const char* word;
    Words unkept;
  } cases[] = {
      {"CAT", {}},
      {"C#T~", {}},
      {"CAF\xC3\x89", {"\xC3\x89"}},
      {"A B!\"C D", {" ", "!", "\""}},
      {"\xC3\xA9t\xC3\xA9", {"\xC3\xA9"}},
      {"\xF0\x9F\x98\x80x\x7F", {"\xF0\x9F\x98\x80", "\x7F"}},
  };
  for (const auto& c : cases) EXPECT_EQ(listfile::unkeptCharacters(c.word), c.unkept) << c.word;
}

TEST(ListFile, EmptyListIsTheCountZeroAlone) {
  EXPECT_EQ(listfile::emptyListFile(), "0\r\n");
  EXPECT_EQ(listfile::encodeListFile({}), "0\r\n");
  const auto decoded = listfile::decodeListFile("0\r\n");
  EXPECT_TRUE(decoded.ok());
  EXPECT_TRUE(decoded.words.empty());
}

TEST(ListFile, ACommaInsideTheQuotesBelongsToTheWord) {
  const auto decoded = listfile::decodeListFile("2\r\n\"a,b\"\r\n\"c\"\r\n");
  ASSERT_TRUE(decoded.ok());
  // The comma is itself in the alphabet, so it uses the second key of the stream and c uses the
  // fourth.
  EXPECT_EQ(decoded.words, unscrambledFromSeed({"a,b", "c"}));
  EXPECT_EQ(decoded.words[0].size(), 3u);
}

// Blank lines, spaces around the count and a missing last line end do not matter. A negative count
// with no words after it loads as an empty list, like a count of zero.
TEST(ListFile, ReadsAsManyWordsAsTheCountSays) {
  struct Case {
    const char* bytes;
    Words stored;  // the stored texts of the words that load
  } cases[] = {
      {"2\r\n\"x\"\r\n\"y\"\r\n\r\n \r\n", {"x", "y"}},
      {"0\r\n\r\n", {}},
      {"-4\r\n", {}},
      {" 2 \r\n\r\n\"x\"\r\n\r\n\"y\"", {"x", "y"}},
      {"1\r\n\"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"\r\n", {"ABCDEFGHIJKLMNOPQRSTUVWXYZ"}},
  };
  for (const auto& c : cases) {
    const auto decoded = listfile::decodeListFile(c.bytes);
    ASSERT_TRUE(decoded.ok()) << c.bytes;
    EXPECT_EQ(decoded.words, unscrambledFromSeed(c.stored)) << c.bytes;
  }
}

// The checks have an order: a count that is no number or is above 32767 is reported before any
// word is counted, so found stays 0 even when words follow. A count too big for 64 bits is held at
// INT64_MAX. Found counts fields, not lines: the line with a comma outside quotes adds two, which
// makes 3 with "x" before it.
TEST(ListFile, ReportsDamagedFiles) {
  struct Case {
    std::string bytes;
    Error error;
    std::int64_t count;
    std::size_t found;
  } cases[] = {
      {"", Error::CountNotANumber, 0, 0},
      {"\r\n\r\n", Error::CountNotANumber, 0, 0},
      {"abc\r\n\"x\"\r\n", Error::CountNotANumber, 0, 0},
      {"3x\r\n\"x\"\r\n", Error::CountNotANumber, 0, 0},
      {"\"x\"\r\n\"y\"\r\n", Error::CountNotANumber, 0, 0},
      {"12\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n", Error::MissingWords, 12, 3},
      {"30000", Error::MissingWords, 30000, 0},
      {"32767\r\n\"a\"", Error::MissingWords, 32767, 1},
      // More than the count: a save of what loads would drop the rest.
      {"2\r\n\"x\"\r\n\"y\"\r\n\"z\"\r\n", Error::ExtraWords, 2, 3},
      {"1\r\n\"x\"\r\nnot a word line, \"at all\r\n", Error::ExtraWords, 1, 3},
      {"0\r\n\"x\"\r\n", Error::ExtraWords, 0, 1},
      {"-1\r\n\"x\"\r\n\"y\"\r\n", Error::ExtraWords, -1, 2},
      {"32768\r\n", Error::CountTooLarge, 32768, 0},
      {"99999999999\r\n\"a\"\r\n", Error::CountTooLarge, 99999999999, 0},
      {"99999999999999999999999999\r\n", Error::CountTooLarge, INT64_MAX, 0},
  };
  for (const auto& c : cases) {
    const auto decoded = listfile::decodeListFile(c.bytes);
    EXPECT_EQ(decoded.error, c.error) << c.bytes;
    EXPECT_EQ(decoded.count, c.count) << c.bytes;
    EXPECT_EQ(decoded.found, c.found) << c.bytes;
    // A damaged file gives no words at all, not even those read before the fault, so a caller
    // cannot take part of a list for the whole.
    EXPECT_TRUE(decoded.words.empty()) << c.bytes;
    EXPECT_FALSE(listfile::describe(decoded).empty()) << c.bytes;
  }
}

// Every file written closes each word's quote, so a file cut inside a word is refused whole,
// while one cut after a closing quote (before its CR LF) still loads.
TEST(ListFile, AFileCutShortAtAnyByteNeverLoadsPartOfAWord) {
  const std::string whole = listfile::encodeListFile({"CAT", "DOG", "EMU"});
  ASSERT_EQ(whole.size(), 24u);
  struct Range {
    std::size_t from, to;  // lengths cut to, both included
    Error error;
    std::size_t found;
  } ranges[] = {
      {0, 0, Error::CountNotANumber, 0}, {1, 3, Error::MissingWords, 0},
      {4, 7, Error::CutShort, 0},        {8, 10, Error::MissingWords, 1},
      {11, 14, Error::CutShort, 0},      {15, 17, Error::MissingWords, 2},
      {18, 21, Error::CutShort, 0},      {22, 24, Error::None, 0},
  };
  const Words none, all = {"CAT", "DOG", "EMU"};
  for (const Range& r : ranges) {
    for (std::size_t length = r.from; length <= r.to; ++length) {
      const auto decoded = listfile::decodeListFile(whole.substr(0, length));
      EXPECT_EQ(decoded.error, r.error) << length << " bytes";
      EXPECT_EQ(decoded.found, r.found) << length << " bytes";
      EXPECT_EQ(decoded.words, r.error == Error::None ? all : none) << length << " bytes";
    }
  }
  // A count in quotes that runs to the end is cut short as well.
  EXPECT_EQ(listfile::decodeListFile("\"0").error, Error::CutShort);
  EXPECT_EQ(listfile::decodeListFile("\"0\"").error, Error::None);
}

TEST(ListFile, DescribesEachFaultToThePlayer) {
  listfile::Decoded d;
  EXPECT_EQ(listfile::describe(d), "");
  d.error = Error::CountNotANumber;
  EXPECT_EQ(listfile::describe(d), "The file does not begin with the number of its words.");
  d = listfile::decodeListFile("12\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n");
  EXPECT_EQ(listfile::describe(d), "The file says it holds 12 words but holds only 3.");
  d = listfile::decodeListFile("1\r\n");
  EXPECT_EQ(listfile::describe(d), "The file says it holds 1 word but holds none.");
  d = listfile::decodeListFile("2" + listfile::encodeListFile(Words(24, "ANT")).substr(2));
  EXPECT_EQ(listfile::describe(d), "The file says it holds 2 words but holds 24.");
  d = listfile::decodeListFile("-1\r\n\"x\"\r\n\"y\"\r\n");
  EXPECT_EQ(listfile::describe(d), "The file gives -1 as its number of words but holds 2.");
  d = listfile::decodeListFile("40000\r\n");
  EXPECT_EQ(listfile::describe(d),
            "The file says it holds 40000 words, but a list can hold at most 32767.");
  d = listfile::decodeListFile("2\r\n\"AB");
  EXPECT_EQ(listfile::describe(d),
            "The file ends inside a word, before its closing quote, so the file is not whole.");
  // A count below 0 loads no words, but is no count any file was written with.
  d = listfile::decodeListFile("-1\r\n");
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(listfile::countWarning(d),
            "The file gives -1 as its number of words, so its count is damaged.");
  EXPECT_EQ(listfile::countWarning(listfile::decodeListFile("0\r\n")), "");
}

// Most input here need not load; what matters is that decoding returns, and that a result reported
// as good has as many words as its count, with only alphabet characters in them.
TEST(ListFile, AnyBytesDecodeSafely) {
  // Long lines, NULs, stray quotes and bytes above 127, from a fixed generator.
  rnd::Generator random(7);
  for (int round = 0; round < 200; ++round) {
    // The count runs from -5 to 34, so negative, zero and small counts all meet random content;
    // every tenth round may be far longer.
    std::string bytes = std::to_string(rnd::below(random, 40) - 5) + "\r\n";
    const int length = rnd::below(random, round % 10 == 0 ? 100000 : 300);
    for (int i = 0; i < length; ++i) bytes += static_cast<char>(rnd::below(random, 256));
    const auto decoded = listfile::decodeListFile(bytes);
    if (decoded.ok()) {
      EXPECT_EQ(static_cast<std::int64_t>(decoded.words.size()),
                std::max<std::int64_t>(0, decoded.count));
      for (const auto& word : decoded.words)
        for (char c : word) EXPECT_TRUE(listfile::inAlphabet(static_cast<unsigned char>(c)));
    }
  }
  const std::string longWord(1 << 20, 'M');
  const auto decoded = listfile::decodeListFile("1\r\n\"" + longWord + "\"\r\n");
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(decoded.words, unscrambledFromSeed({longWord}));
  // The length is given because a string built from the bare literal would end at its first NUL
  // and be empty.
  EXPECT_FALSE(listfile::decodeListFile(std::string("\0\0\0", 3)).ok());
}

}  // namespace
