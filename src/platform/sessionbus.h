// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The desktop's D-Bus session bus as Qt meets it: its accessibility bridge and its menu code
// connect while the first windows are made, and libdbus waits on a bus that takes connections
// but never answers for 25 seconds a call, or for ever while it authenticates.
#pragma once

namespace platform {

// Whether the session bus that DBUS_SESSION_BUS_ADDRESS names would hold a client: it takes the
// connection but answers neither the authentication nor Hello within `ms`. A bus that answers,
// refuses or is not there holds nobody, and neither does an address that names no Unix socket
// (or none), which libdbus resolves itself.
bool sessionBusHolds(int ms);

// Where the session bus would hold this process, points the process's D-Bus at no bus, so that
// nothing made later waits for it; D-Bus then fails at once and Qt goes on without it.
void leaveSilentSessionBus(int ms);

}  // namespace platform
