#include "platform/commondialog.h"

#include "platform/desktop.h"

namespace platform {

void CommonDialog::ShowColor() {
  if (const auto chosen = desktop_.services().chooseColour(Color)) Color = *chosen;
}

}  // namespace platform
