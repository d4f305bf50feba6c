// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// While one lives, a process running as root acts as the user nobody, for whom file permissions
// count as they do for a player; an ordinary user stays as it is. Every thread of the process
// changes with it, and root comes back when it goes.
#pragma once

#include <unistd.h>

class AsOrdinaryUser {
 public:
  AsOrdinaryUser() {
    if (::geteuid() == 0 && ::setegid(kNobody) == 0) ::seteuid(kNobody);
  }
  ~AsOrdinaryUser() {
    if (::getuid() == 0) {
      ::seteuid(0);
      ::setegid(0);
    }
  }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

  // Whether permissions count now.
  bool ok() const { return ::geteuid() != 0; }

 private:
  static constexpr uid_t kNobody = 65534;
};
