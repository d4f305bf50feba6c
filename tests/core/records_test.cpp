// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/records.h"

#include <gtest/gtest.h>

namespace {

TEST(Records, ReadsQuotedAndPlainFields) {
  // Commas and line ends both part fields, so the reads run on across lines. A comma inside quotes
  // belongs to the field, blanks around a plain field go, and what follows a closing quote is
  // passed over up to the comma.
  records::Reader in("\"a,b\",5\r\n  plain text ,\"\"\r\n\"x\"junk,7");
  EXPECT_EQ(in.text(), "a,b");
  EXPECT_EQ(in.number(), 5);
  EXPECT_EQ(in.text(), "plain text");
  EXPECT_EQ(in.text(), "");
  EXPECT_EQ(in.text(), "x");
  EXPECT_EQ(in.number(), 7);
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(in.text(), std::nullopt);
}

TEST(Records, AcceptsAnyLineEndAndPassesOverBlankLines) {
  records::Reader in("\r\n1\r2\n\n\n3\r\n\r\n4");
  for (std::int64_t expected : {1, 2, 3, 4}) EXPECT_EQ(in.number(), expected);
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(in.number(), std::nullopt);
}

TEST(Records, ACommaBeforeTheLineEndLeavesAnEmptyField) {
  records::Reader in("\"Di\",\r\n\"Ed\",4\r\n7,");
  EXPECT_EQ(in.text(), "Di");
  // The empty field reads as 0; the reader must not go on to the next line and take "Ed" for the
  // number.
  EXPECT_EQ(in.number(), 0);
  EXPECT_EQ(in.text(), "Ed");
  EXPECT_EQ(in.number(), 4);
  EXPECT_EQ(in.number(), 7);
  // No bytes are left after "7,", but the comma still promises one empty field. Only after that is
  // read does text() give nothing.
  EXPECT_FALSE(in.atEnd());
  EXPECT_EQ(in.text(), "");
  EXPECT_EQ(in.text(), std::nullopt);
}

TEST(Records, AQuotedFieldWithoutItsClosingQuoteRunsToTheEnd) {
  records::Reader in("\"abc\r\ndef,1");
  EXPECT_EQ(in.text(), "abc\r\ndef,1");
  EXPECT_EQ(in.text(), std::nullopt);
}

TEST(Records, StrictNumbersTellAMissingFieldFromABadOne) {
  records::Reader in("12,12x");
  bool wasField = false;
  EXPECT_EQ(in.strictNumber(&wasField), 12);
  // The bad field is used up by the failed read, so the next call is already at the end. Both give
  // nullopt; wasField alone tells them apart.
  EXPECT_EQ(in.strictNumber(&wasField), std::nullopt);
  EXPECT_TRUE(wasField);
  EXPECT_EQ(in.strictNumber(&wasField), std::nullopt);
  EXPECT_FALSE(wasField);
}

TEST(Records, WritesQuotedTextAndPlainNumbers) {
  records::Writer out;
  // A double quote inside a text is written as a single one, so it cannot end the field early.
  out.text("Say \"hi\", Jo").number(-7).endLine().text("").endLine();
  EXPECT_EQ(out.bytes(), "\"Say 'hi', Jo\",-7\r\n\"\"\r\n");
}

}  // namespace
