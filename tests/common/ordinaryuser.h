// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// While one lives, a process running as root acts as the user nobody, for whom file permissions
// count as they do for a player; an ordinary user stays as it is. Every thread of the process
// changes with it, and root comes back when it goes. A process that cannot become root again
// stops at once: every later test would run as nobody and pass or fail for the wrong reason.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

class AsOrdinaryUser {
 public:
  AsOrdinaryUser() {
    if (::geteuid() != 0 || ::setegid(kNobody) != 0) return;
    if (::seteuid(kNobody) == 0) {
      changed_ = true;
    } else if (::setegid(0) != 0) {
      cannotComeBack();
    }
  }
  ~AsOrdinaryUser() {
    if (changed_ && (::seteuid(0) != 0 || ::setegid(0) != 0)) cannotComeBack();
  }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

  // Whether permissions count now.
  bool ok() const { return ::geteuid() != 0; }

 private:
  [[noreturn]] static void cannotComeBack() {
    std::fputs("AsOrdinaryUser: cannot act as root again; the tests stop here\n", stderr);
    std::abort();
  }

  static constexpr uid_t kNobody = 65534;
  bool changed_ = false;
};
