// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into every process the launcher benchmark starts (the launcher's shell, and the game
// it becomes): it loads the paint probe into the game alone, so that the shell does not pay for
// mapping the probe's Qt libraries and the launcher is measured as players meet it.
#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

// Plain C calls only: the shell gets no C++ runtime of ours to map either.
__attribute__((constructor)) void loadProbeIntoTheGame() {
  char self[PATH_MAX], game[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0 || !realpath(VELLUMORA_GAME, game)) return;
  self[length] = '\0';
  if (strcmp(self, game) == 0) dlopen(VELLUMORA_PAINT_PROBE, RTLD_NOW | RTLD_GLOBAL);
}

}  // namespace
