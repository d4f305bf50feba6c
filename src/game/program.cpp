#include "game/program.h"

namespace {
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
  form1.show();
}
