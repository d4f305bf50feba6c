// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <utility>
#include <vector>

#include "common/translate.h"
#include "platform/canvas.h"
#include "platform/graphic.h"
#include "platform/lettergrid.h"
#include "platform/windowstate.h"

namespace platform::accessibility {

namespace {

QString qt(const std::string& text) {
  return QString::fromStdString(text);
}

// Qt lays windows out in logical pixels, which under a scale factor are not the screen's, and
// hands on rect() to AT-SPI as it is, where a magnifier or a screen reader takes it for the
// screen's pixels. Wayland gives programs no screen positions, so there nothing is scaled.
qreal screenScale(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  return screen && !onWayland() ? screen->devicePixelRatio() : 1.0;
}

// A rect in logical global coordinates, in the screen's pixels.
QRect toScreen(const QWidget& widget, const QRectF& global) {
  const qreal scale = screenScale(widget);
  if (scale == 1.0) return global.toAlignedRect();
  const QPointF origin = widget.screen()->geometry().topLeft();
  return QRectF(origin + (global.topLeft() - origin) * scale, global.size() * scale)
      .toAlignedRect();
}

// A point in the screen's pixels, in logical global coordinates.
QPoint fromScreen(const QWidget& widget, int x, int y) {
  const qreal scale = screenScale(widget);
  if (scale == 1.0) return {x, y};
  const QPointF origin = widget.screen()->geometry().topLeft();
  return (origin + (QPointF(x, y) - origin) / scale).toPoint();
}

QRect onScreen(const QWidget& host, const QRectF& bounds) {
  return toScreen(host, QRectF(host.mapToGlobal(bounds.topLeft()), bounds.size()));
}

// A widget's own interface, its place given in the screen's pixels.
class WidgetAccessible : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
  QRect rect() const override {
    return widget()->isVisible() ? onScreen(*widget(), widget()->rect()) : QRect();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = fromScreen(*widget(), x, y);
    return QAccessibleWidget::childAt(at.x(), at.y());
  }
};

Listener listener = nullptr;

void report(QAccessibleEvent& event) {
  if (listener) listener(&event);
  QAccessible::updateAccessibility(&event);
}

void send(QAccessibleInterface* iface, QAccessible::Event type) {
  QAccessibleEvent event(iface, type);
  report(event);
}

// A text interface over a text that only changes as a whole: every boundary is the whole text.
class PlainText : public QAccessibleTextInterface {
 public:
  virtual QString plain() const = 0;
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override { return plain().mid(start, end - start); }
  QString textBeforeOffset(int, QAccessible::TextBoundaryType, int* start,
                           int* end) const override {
    *start = *end = -1;
    return {};
  }
  QString textAfterOffset(int, QAccessible::TextBoundaryType, int* start, int* end) const override {
    *start = *end = -1;
    return {};
  }
  QString textAtOffset(int, QAccessible::TextBoundaryType, int* start, int* end) const override {
    const QString all = plain();
    *start = 0;
    *end = static_cast<int>(all.size());
    return all;
  }
  int characterCount() const override { return static_cast<int>(plain().size()); }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = *end = 0;
    return {};
  }
};

// A label (static text) or an image (graphic) of a drawing surface.
class GraphicAccessible final : public QAccessibleInterface, public PlainText {
 public:
  explicit GraphicAccessible(Graphic& graphic) : graphic_(&graphic) {}
  bool isValid() const override { return graphic_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return graphic_->canvas().window()->windowHandle(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(&graphic_->canvas());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        // A picture's name says what it shows: flat review reads names, not descriptions.
        if (!graphic_->accessibleText() && !graphic_->accessibleDescription().empty())
          return qt(graphic_->accessibleName() + " " + graphic_->accessibleDescription());
        return qt(graphic_->accessibleName());
      case QAccessible::Description:
        return qt(graphic_->accessibleDescription());
      case QAccessible::Value:
        return plain();
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return onScreen(graphic_->canvas(), graphic_->bounds()); }
  QAccessible::Role role() const override {
    return graphic_->accessibleText() ? QAccessible::StaticText : QAccessible::Graphic;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = !graphic_->visible() || !graphic_->canvas().isVisible();
    s.readOnly = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface && graphic_->accessibleText())
      return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
  }
  QString plain() const override {
    const std::string* shown = graphic_->accessibleText();
    return shown ? qt(*shown) : QString();
  }
  QRect characterRect(int offset) const override {
    const QRectF box = graphic_->characterBounds(offset);
    return box.isEmpty() ? QRect() : onScreen(graphic_->canvas(), box);
  }
  int offsetAtPoint(const QPoint& point) const override {
    const Canvas& canvas = graphic_->canvas();
    const QPointF local = canvas.mapFromGlobal(fromScreen(canvas, point.x(), point.y()));
    for (int i = 0; i < characterCount(); ++i) {
      if (graphic_->characterBounds(i).contains(local)) return i;
    }
    return -1;
  }

 private:
  Graphic* graphic_;
};

class GridAccessible;

// One cell of a letter grid: a table cell named by its letter, checked once found.
class CellAccessible final : public QAccessibleInterface,
                             public QAccessibleTableCellInterface,
                             public QAccessibleActionInterface {
 public:
  CellAccessible(GridAccessible& table, LetterGrid& grid, int index)
      : table_(table), grid_(grid), index_(index) {}
  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return grid_.canvas().window()->windowHandle(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return qt(grid_(index_).caption());
    if (t == QAccessible::Description) return description();
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return onScreen(grid_.canvas(), grid_.cellBounds(index_)); }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.focused = grid_.focused() && grid_.cursor() == index_;
    s.checkable = true;
    s.checked = grid_(index_).checked();
    s.readOnly = true;
    s.invisible = !grid_.visible() || !grid_.canvas().isVisible();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  // The table cell.
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return index_ % grid_.columns(); }
  int rowIndex() const override { return index_ / grid_.columns(); }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

  // "found" for a found letter, then where the cell is.
  QString description() const;

  // Pressing a cell does what a click on it does.
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction()) grid_.clickPart(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  GridAccessible& table_;
  LetterGrid& grid_;
  int index_;
};

// A letter grid: a group of rows × columns cells, each of which tells its row and column. It is
// no table: a screen reader reads a whole row of a table on every move up or down, fifteen
// letters where one is wanted, so it offers no table interface and does not claim to be one.
class GridAccessible final : public QAccessibleInterface {
 public:
  explicit GridAccessible(LetterGrid& grid)
      : grid_(grid), cells_(static_cast<std::size_t>(grid.count()), 0) {}
  ~GridAccessible() override {
    for (const QAccessible::Id id : cells_) {
      if (id) QAccessible::deleteAccessibleInterface(id);
    }
  }
  LetterGrid& grid() const { return grid_; }

  QAccessibleInterface* cell(int index) const {
    if (index < 0 || index >= grid_.count()) return nullptr;
    QAccessible::Id& id = cells_[static_cast<std::size_t>(index)];
    if (!id) {
      id = QAccessible::registerAccessibleInterface(
          new CellAccessible(const_cast<GridAccessible&>(*this), grid_, index));
    }
    return QAccessible::accessibleInterface(id);
  }
  QAccessibleInterface* cellIfMade(int index) const {
    const QAccessible::Id id = cells_.at(static_cast<std::size_t>(index));
    return id ? QAccessible::accessibleInterface(id) : nullptr;
  }

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return grid_.canvas().window()->windowHandle(); }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPointF local = grid_.canvas().mapFromGlobal(fromScreen(grid_.canvas(), x, y));
    return cell(grid_.cellAt(local));
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(&grid_.canvas());
  }
  QAccessibleInterface* child(int index) const override { return cell(index); }
  int childCount() const override { return grid_.count(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < grid_.count(); ++i) {
      if (cellIfMade(i) == child) return i;
    }
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    return grid_.focused() ? cell(grid_.cursor()) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return qt(grid_.accessibleName());
    if (t == QAccessible::Description) return qt(grid_.accessibleDescription());
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return onScreen(grid_.canvas(), grid_.bounds()); }
  QAccessible::Role role() const override { return QAccessible::Grouping; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.focused = grid_.focused();
    s.readOnly = true;
    s.invisible = !grid_.visible() || !grid_.canvas().isVisible();
    return s;
  }

  // Where a cell is, as told with its focus: after a move, only the row or column that changed,
  // so that a move speaks about a second; in full as the focus arrives, and for any other cell.
  QString place(int index) const {
    if (index == reported_ && !reportedPlace_.isEmpty()) return reportedPlace_;
    return fullPlace(index);
  }
  void reportFocus(bool arriving, const QString& told = {}) {
    const int index = grid_.cursor();
    const int columns = grid_.columns();
    const bool sameRow = !arriving && reported_ >= 0 && reported_ / columns == index / columns;
    const bool sameColumn = !arriving && reported_ >= 0 && reported_ % columns == index % columns;
    reportedPlace_ =
        !told.isEmpty()          ? told
        : sameRow && !sameColumn ? QString::fromUtf8(i18n::tr("column %1")).arg(index % columns + 1)
        : sameColumn && !sameRow ? QString::fromUtf8(i18n::tr("row %1")).arg(index / columns + 1)
                                 : fullPlace(index);
    reported_ = index;
    send(cell(index), QAccessible::Focus);
  }

  // The cursor cell's letter and where it is, told as `told`.
  QString retell(const QString& told) {
    reported_ = grid_.cursor();
    reportedPlace_ = told;
    const QAccessibleInterface* focusedCell = cell(reported_);
    return focusedCell->text(QAccessible::Name) + QStringLiteral(". ") +
           focusedCell->text(QAccessible::Description);
  }

  // Letters changed since the last report, told in index order once the change is over, so
  // that the order of the reports says nothing of how a board was dealt.
  void noteCaption(int index) {
    if (pending_.empty()) {
      pending_.assign(static_cast<std::size_t>(grid_.count()), false);
      const QAccessible::Id self = QAccessible::uniqueId(this);
      QTimer::singleShot(0, &grid_.canvas(), [self] {
        if (auto* table = static_cast<GridAccessible*>(QAccessible::accessibleInterface(self)))
          table->reportCaptions();
      });
    }
    pending_[static_cast<std::size_t>(index)] = true;
  }

 private:
  QString fullPlace(int index) const {
    return QString::fromUtf8(i18n::tr("row %1, column %2"))
        .arg(index / grid_.columns() + 1)
        .arg(index % grid_.columns() + 1);
  }
  void reportCaptions() {
    const std::vector<bool> pending = std::move(pending_);
    pending_.clear();
    for (int i = 0; i < static_cast<int>(pending.size()); ++i) {
      if (!pending[static_cast<std::size_t>(i)]) continue;
      if (QAccessibleInterface* made = cellIfMade(i)) {
        send(made, QAccessible::NameChanged);
      }
    }
  }

  LetterGrid& grid_;
  mutable std::vector<QAccessible::Id> cells_;
  std::vector<bool> pending_;
  int reported_ = -1;
  QString reportedPlace_;
};

QAccessibleInterface* CellAccessible::parent() const {
  return &table_;
}
QAccessibleInterface* CellAccessible::table() const {
  return &table_;
}
QString CellAccessible::description() const {
  const QString place = table_.place(index_);
  return grid_(index_).checked() ? QString::fromUtf8(i18n::tr("found, %1")).arg(place) : place;
}

// Runs a function once the window system has activated a window and the focus that comes with
// it has been reported, or after a second if it never does.
class ActivationWait final : public QObject {
 public:
  ActivationWait(QWidget* window, std::function<void()> then)
      : QObject(window), then_(std::move(then)) {
    window->installEventFilter(this);
    QTimer::singleShot(1000, this, [this] { done(); });
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) QTimer::singleShot(0, this, [this] { done(); });
    return false;
  }

 private:
  void done() {
    if (then_) std::exchange(then_, nullptr)();
    deleteLater();
  }
  std::function<void()> then_;
};

// A form's messages to assistive technology: a status bar whose one notification holds the last
// message. A screen reader speaks a notification as it is shown, without moving the focus, and
// within a status bar without naming its role. The status bar has no name, so that a screen
// reader that names a dialog's message with where it is passes over the bar.
class StatusAccessible final : public QAccessibleInterface {
 public:
  StatusAccessible(Canvas& canvas, StatusAccessible* bar) : canvas_(canvas), bar_(bar) {
    if (!bar_)
      notice_ = QAccessible::registerAccessibleInterface(new StatusAccessible(canvas, this));
  }
  ~StatusAccessible() override {
    if (notice_) QAccessible::deleteAccessibleInterface(notice_);
  }
  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return canvas_.window()->windowHandle(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return bar_ ? static_cast<QAccessibleInterface*>(bar_)
                : QAccessible::queryAccessibleInterface(&canvas_);
  }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && notice_ ? QAccessible::accessibleInterface(notice_) : nullptr;
  }
  int childCount() const override { return notice_ ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child == this->child(0) ? 0 : -1;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && bar_ ? bar_->said_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return onScreen(canvas_, QRectF()); }
  QAccessible::Role role() const override {
    return bar_ ? QAccessible::Notification : QAccessible::StatusBar;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    s.invisible = !canvas_.isVisible();
    return s;
  }

  // Messages given within one turn of the event loop are spoken as one, so that none cuts off
  // another; the same message twice in a row is said once.
  void say(const std::string& message) {
    const QString text = qt(message);
    if (pending_.isEmpty()) {
      const QAccessible::Id self = QAccessible::uniqueId(this);
      const auto flush = [self] {
        if (auto* bar = static_cast<StatusAccessible*>(QAccessible::accessibleInterface(self)))
          bar->flush();
      };
      // A message for a window that is not active yet, one just shown, waits for the window
      // system to activate it: said before, it would be heard out of the window's context.
      QWidget* window = canvas_.window();
      QTimer::singleShot(0, window, [window, flush] {
        if (window->isActiveWindow()) {
          flush();
        } else {
          new ActivationWait(window, flush);
        }
      });
    }
    if (pending_.isEmpty() || pending_.back() != text) pending_.append(text);
  }

 private:
  void flush() {
    said_ = pending_.join(QStringLiteral(". "));
    pending_.clear();
    if (said_.isEmpty()) return;
    send(QAccessible::accessibleInterface(notice_), QAccessible::ObjectShow);
  }

  Canvas& canvas_;
  StatusAccessible* bar_;  // the status bar, for its notification
  QAccessible::Id notice_ = 0;
  QString said_;
  QStringList pending_;
};

StatusAccessible* statusOf(Canvas& canvas) {
  if (!canvas.accessibleStatus) {
    canvas.accessibleStatus =
        QAccessible::registerAccessibleInterface(new StatusAccessible(canvas, nullptr));
  }
  return static_cast<StatusAccessible*>(QAccessible::accessibleInterface(canvas.accessibleStatus));
}

// A form's drawing surface: its named windowless controls, then its windowed controls,
// then its status.
class CanvasAccessible final : public WidgetAccessible {
 public:
  explicit CanvasAccessible(Canvas* canvas) : WidgetAccessible(canvas, QAccessible::Client) {}
  Canvas& canvas() const { return *static_cast<Canvas*>(widget()); }

  std::vector<Graphic*> named() const {
    std::vector<Graphic*> out;
    for (Graphic* g : canvas().graphics()) {
      if (!g->accessibleName().empty()) out.push_back(g);
    }
    return out;
  }
  int childCount() const override {
    return static_cast<int>(named().size()) + QAccessibleWidget::childCount() + 1;
  }
  QAccessibleInterface* child(int index) const override {
    const std::vector<Graphic*> graphics = named();
    const int n = static_cast<int>(graphics.size());
    const int widgets = QAccessibleWidget::childCount();
    if (index < 0) return nullptr;
    if (index < n) return interfaceOf(*graphics[static_cast<std::size_t>(index)]);
    if (index < n + widgets) return QAccessibleWidget::child(index - n);
    return index == n + widgets ? statusOf(canvas()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<Graphic*> graphics = named();
    for (std::size_t i = 0; i < graphics.size(); ++i) {
      if (graphics[i]->accessibleId &&
          QAccessible::accessibleInterface(graphics[i]->accessibleId) == child)
        return static_cast<int>(i);
    }
    const int n = static_cast<int>(graphics.size());
    if (canvas().accessibleStatus &&
        QAccessible::accessibleInterface(canvas().accessibleStatus) == child)
      return n + QAccessibleWidget::childCount();
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    return widgetIndex < 0 ? -1 : widgetIndex + n;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (QAccessibleInterface* windowed = WidgetAccessible::childAt(x, y)) return windowed;
    const QPointF local = canvas().mapFromGlobal(fromScreen(canvas(), x, y));
    const std::vector<Graphic*> graphics = named();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
      if ((*it)->visible() && (*it)->bounds().contains(local)) return interfaceOf(**it);
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (!canvas().hasFocus()) return QAccessibleWidget::focusChild();
    Graphic* keyboard = canvas().keyboardControl();
    if (!keyboard || keyboard->accessibleName().empty()) return nullptr;
    QAccessibleInterface* control = interfaceOf(*keyboard);
    QAccessibleInterface* inner = control->focusChild();
    return inner ? inner : control;
  }
};

// A line list: a list of its lines, the current one focused while the widget has the focus.
// The lines are asked of the widget each time: while the widget is being destroyed it is no
// longer a line list and has none.
class ListAccessible final : public WidgetAccessible {
 public:
  explicit ListAccessible(QWidget* widget) : WidgetAccessible(widget, QAccessible::List) {}
  ~ListAccessible() override {
    for (const QAccessible::Id id : items_) {
      if (id) QAccessible::deleteAccessibleInterface(id);
    }
  }
  const LineList* lines() const { return dynamic_cast<const LineList*>(widget()); }
  QWidget* host() const { return widget(); }
  int count() const { return lines() ? lines()->lineCount() : 0; }

  QAccessibleInterface* line(int index) const;
  QAccessibleInterface* child(int index) const override { return line(index); }
  int childCount() const override { return count(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i] && QAccessible::accessibleInterface(items_[i]) == child)
        return static_cast<int>(i);
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint local = widget()->mapFromGlobal(fromScreen(*widget(), x, y));
    for (int i = 0; i < count(); ++i) {
      if (lines()->lineBounds(i).contains(local)) return line(i);
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    return widget()->hasFocus() && lines() ? line(lines()->currentLine()) : nullptr;
  }

 private:
  mutable std::vector<QAccessible::Id> items_;
};

// One line of a line list: a list item named by what the line says.
class LineAccessible final : public QAccessibleInterface {
 public:
  LineAccessible(ListAccessible& list, int index) : list_(list), index_(index) {}
  bool isValid() const override { return index_ < list_.count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return isValid() ? list_.window() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return &list_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    return qt(list_.lines()->lineText(index_));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    return onScreen(*list_.host(), list_.lines()->lineBounds(index_));
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    const QWidget* host = list_.host();
    s.focusable = host->focusPolicy() != Qt::NoFocus;
    s.focused = host->hasFocus() && list_.lines()->currentLine() == index_;
    s.invisible = !host->isVisible();
    return s;
  }

 private:
  ListAccessible& list_;
  int index_;
};

QAccessibleInterface* ListAccessible::line(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  const auto at = static_cast<std::size_t>(index);
  if (items_.size() <= at) items_.resize(at + 1, 0);
  if (!items_[at]) {
    items_[at] = QAccessible::registerAccessibleInterface(
        new LineAccessible(const_cast<ListAccessible&>(*this), index));
  }
  return QAccessible::accessibleInterface(items_[at]);
}

constexpr const char* kWindowRole = "vellumoraAccessibleRole";
constexpr const char* kSwitch = "vellumoraSwitch";

// A menu entry that is a switch, checked or not. Qt's own entry is checkable only while it shows
// a mark, so a screen reader never hears "not checked".
class SwitchAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit SwitchAccessible(QAction* action) : action_(action) {}
  bool isValid() const override { return action_ && menu(); }
  QObject* object() const override { return action_; }
  QWindow* window() const override {
    QMenu* shown = menu();
    return shown ? shown->windowHandle() : nullptr;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    QMenu* shown = menu();
    return shown ? QAccessible::queryAccessibleInterface(shown) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (!action_ || t != QAccessible::Name) return {};
    QString name = action_->text();
    // A lone & marks the menu's key letter; && is a shown &.
    static const QRegularExpression kMnemonic(QStringLiteral("&(?!&)"));
    name.remove(kMnemonic);
    if (action_->isChecked()) return name;
    // Qt 6.4 tells AT-SPI no checkable state, so a screen reader says "checked" of a checked
    // item and nothing of one that is not: the name says it.
    return qt(i18n::format(i18n::tr("%1, not checked"), {name.toStdString()}));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QMenu* shown = action_ ? menu() : nullptr;
    if (!shown) return {};
    const QRect box = shown->actionGeometry(action_);
    return QRect(shown->mapToGlobal(box.topLeft()), box.size());
  }
  // A menu item, which its menu counts among its children, that is checkable whether or not it
  // is checked: a screen reader then says "checked" or "not checked".
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    QMenu* shown = action_ ? menu() : nullptr;
    if (!shown) {
      s.invalid = true;
      return s;
    }
    s.checkable = true;
    s.checked = action_->isChecked();
    s.focusable = true;
    s.focused = shown->activeAction() == action_;
    s.invisible = !shown->isVisible() || !action_->isVisible();
    s.disabled = !action_->isEnabled();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (action_ && name == pressAction()) action_->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QMenu* menu() const {
    if (!action_) return nullptr;
    for (QObject* shown : action_->associatedObjects()) {
      if (auto* m = qobject_cast<QMenu*>(shown)) return m;
    }
    return nullptr;
  }
  QPointer<QAction> action_;
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
  if (auto* action = qobject_cast<QAction*>(object); action && action->property(kSwitch).toBool())
    return new SwitchAccessible(action);
  if (!object || !object->isWidgetType()) return nullptr;
  if (className == QLatin1String("platform::Canvas"))
    return new CanvasAccessible(static_cast<Canvas*>(object));
  if (dynamic_cast<LineList*>(object)) return new ListAccessible(static_cast<QWidget*>(object));
  // A form's window is a plain widget, which Qt would report as a filler.
  const QVariant role = object->property(kWindowRole);
  if (className == QLatin1String("QWidget") && role.isValid())
    return new WidgetAccessible(static_cast<QWidget*>(object),
                                static_cast<QAccessible::Role>(role.toInt()));
  return nullptr;
}

// The interface of a control that assistive technology has already asked for, or null.
QAccessibleInterface* made(const Graphic& graphic) {
  return graphic.accessibleId ? QAccessible::accessibleInterface(graphic.accessibleId) : nullptr;
}

}  // namespace

void install() {
  static const bool installed = [] {
    QAccessible::installFactory(factory);
    return true;
  }();
  (void)installed;
}

void markSwitch(QAction* entry) {
  install();
  entry->setProperty(kSwitch, true);
}

void setWindowRole(QWidget* window, bool dialog) {
  install();
  window->setProperty(kWindowRole,
                      static_cast<int>(dialog ? QAccessible::Dialog : QAccessible::Window));
}

bool active() {
  return listener || QAccessible::isActive();
}

void setListener(Listener l) {
  listener = l;
}

QAccessibleInterface* createFor(Graphic& graphic) {
  return new GraphicAccessible(graphic);
}

QAccessibleInterface* createFor(LetterGrid& grid) {
  return new GridAccessible(grid);
}

QAccessibleInterface* interfaceOf(Graphic& graphic) {
  if (QAccessibleInterface* existing = made(graphic)) return existing;
  QAccessibleInterface* iface = graphic.createAccessible();
  graphic.accessibleId = QAccessible::registerAccessibleInterface(iface);
  return iface;
}

void forget(Graphic& graphic) {
  if (!graphic.accessibleId) return;
  const QAccessible::Id id = graphic.accessibleId;
  graphic.accessibleId = 0;
  QAccessible::deleteAccessibleInterface(id);
}

void forget(Canvas& canvas) {
  if (!canvas.accessibleStatus) return;
  const QAccessible::Id id = canvas.accessibleStatus;
  canvas.accessibleStatus = 0;
  QAccessible::deleteAccessibleInterface(id);
}

void announce(Canvas& canvas, const std::string& message) {
  if (active() && !message.empty()) statusOf(canvas)->say(message);
}

void textChanged(Graphic& graphic, const std::string& before) {
  QAccessibleInterface* iface = made(graphic);
  if (!iface || !graphic.accessibleText()) return;
  QAccessibleTextUpdateEvent event(iface, 0, qt(before), qt(*graphic.accessibleText()));
  report(event);
}

void descriptionChanged(Graphic& graphic) {
  // The description is part of a picture's name. Qt 6.4 reports a changed description as an
  // object, which a screen reader cannot speak, so only the name's change is reported.
  if (QAccessibleInterface* iface = made(graphic)) {
    send(iface,
         graphic.accessibleText() ? QAccessible::DescriptionChanged : QAccessible::NameChanged);
  }
}

void shownChanged(Graphic& graphic) {
  if (QAccessibleInterface* iface = made(graphic))
    send(iface, graphic.visible() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

void captionChanged(LetterGrid& grid, int cell) {
  if (auto* table = static_cast<GridAccessible*>(made(grid))) table->noteCaption(cell);
}

void cellChecked(LetterGrid& grid, int cell) {
  auto* table = static_cast<GridAccessible*>(made(grid));
  if (!table) return;
  QAccessibleInterface* iface = table->cell(cell);
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(iface, changed);
  report(event);
}

void focusMoved(LetterGrid& grid, bool focusArriving, const std::string& place) {
  if (!active() || grid.accessibleName().empty()) return;
  auto* table = static_cast<GridAccessible*>(interfaceOf(grid));
  if (!focusArriving) {
    table->reportFocus(false, qt(place));
    return;
  }
  // Qt reports the surface's focus once it has arrived: the cell's report goes after it.
  const QAccessible::Id id = grid.accessibleId;
  QTimer::singleShot(0, &grid.canvas(), [id] {
    auto* later = static_cast<GridAccessible*>(QAccessible::accessibleInterface(id));
    if (!later || !later->grid().focused()) return;
    later->reportFocus(true);
  });
}

void cursorToldAgain(LetterGrid& grid, const std::string& place) {
  if (!active() || grid.accessibleName().empty()) return;
  auto* table = static_cast<GridAccessible*>(interfaceOf(grid));
  // A screen reader says nothing of a focus that stays where it was: the cell is announced.
  const std::string said = table->retell(qt(place)).toStdString();
  announce(grid.canvas(), said);
}

void lineFocused(QWidget& list, bool focusArriving) {
  if (!active()) return;
  const auto focusLine = [](QWidget& widget) {
    auto* iface = dynamic_cast<ListAccessible*>(QAccessible::queryAccessibleInterface(&widget));
    if (!iface || !iface->lines() || !widget.hasFocus()) return;
    if (QAccessibleInterface* line = iface->line(iface->lines()->currentLine()))
      send(line, QAccessible::Focus);
  };
  if (!focusArriving) {
    focusLine(list);
    return;
  }
  // Qt reports the widget's focus once it has arrived: the line's report goes after it.
  QTimer::singleShot(0, &list, [&list, focusLine] { focusLine(list); });
}

}  // namespace platform::accessibility
