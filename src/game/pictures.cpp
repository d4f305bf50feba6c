#include "game/pictures.h"

#include <QPainter>

namespace pictures {

platform::Picture direction(int) {
  return std::make_shared<QPicture>();
}

QIcon eye() {
  return QIcon();
}

}  // namespace pictures
