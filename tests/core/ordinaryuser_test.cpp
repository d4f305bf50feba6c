// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ordinaryuser.h"

#include <gtest/gtest.h>
#include <unistd.h>

TEST(AsOrdinaryUser, ActsAsNobodyAndComesBack) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root changes user";
  {
    const AsOrdinaryUser user;
    ASSERT_TRUE(user.ok());
    EXPECT_EQ(::geteuid(), 65534u);
  }
  EXPECT_EQ(::geteuid(), 0u);
  EXPECT_EQ(::getegid(), 0u);
}

// Where root cannot come back (here, once the process has given root up for good), the run stops
// rather than go on as nobody.
TEST(AsOrdinaryUserDeathTest, StopsTheRunWhenRootCannotComeBack) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root changes user";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        const AsOrdinaryUser user;
        if (::setresuid(65534, 65534, 65534) != 0) std::_Exit(0);
      },
      "cannot act as root again");
}
