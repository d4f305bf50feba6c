// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/program.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "common/atomicfile.h"
#include "common/translate.h"
#include "platform/playfolder.h"

namespace {
// A play folder where nothing can be saved is told once, at the start, before any play is lost.
void tellIfNothingCanBeSaved(platform::Desktop& desktop) {
  if (::faccessat(AT_FDCWD, ".", W_OK, AT_EACCESS) == 0 || (errno != EACCES && errno != EROFS))
    return;
  const std::string why = errno == EROFS
                              ? atomicfile::reason(atomicfile::Unwritable::ReadOnlyDisk)
                              : std::string(i18n::tr("you have no permission to write in it"));
  const std::string folder = platform::PlayFolder::path();
  desktop.msgBox(
      i18n::format(i18n::tr("Word lists, colors and high scores cannot be saved to: \"%1\" (%2). "
                            "You can play, but nothing you change is kept."),
                   {folder, why}),
      platform::Buttons::Ok, platform::Icon::Exclamation);
}

rnd::RandomSource& pick(rnd::RandomSource* given, std::unique_ptr<rnd::Generator>& own) {
  if (given) return *given;
  own = std::make_unique<rnd::Generator>();
  return *own;
}
}  // namespace

Program::Program(platform::Services& services, rnd::RandomSource* given)
    : desktop(services, "lumenquill"),
      random(pick(given, ownRandom_)),
      form1(*this),
      formwordlist(*this),
      formscore(*this),
      formfont(*this) {}

Program::~Program() = default;

void Program::start() {
  // Saves cut short by a crash or a kill in an earlier run leave temporary files that the
  // player cannot see from the game: they go before any file is written.
  atomicfile::removeLeftovers();
  form1.show();
  tellIfNothingCanBeSaved(desktop);
}
