// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets.h"

#include <QAbstractListModel>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "common/collation.h"
#include "common/translate.h"
#include "platform/accessible.h"
#include "platform/canvas.h"
#include "platform/characterlimit.h"
#include "platform/colour.h"
#include "platform/dialogkeys.h"
#include "platform/form.h"
#include "platform/twips.h"

namespace platform {
namespace {

// Passes pointer moves over a windowed control to its MouseMove handler.
class MoveFilter final : public QObject {
 public:
  explicit MoveFilter(std::function<void()> onMove, QObject* parent)
      : QObject(parent), onMove_(std::move(onMove)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseMove) onMove_();
    return false;
  }

 private:
  std::function<void()> onMove_;
};

class LineEdit final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  std::function<void()> gotFocus;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    // Qt selects the whole text as the Tab key brings the focus, before the focus is reported:
    // a screen reader would read the selection, then the box, then the selection GotFocus makes.
    // GotFocus alone selects, once the focus has been reported.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason) {
      QFocusEvent plain(event->type(), Qt::OtherFocusReason);
      QLineEdit::focusInEvent(&plain);
      QTimer::singleShot(0, this, [this] {
        if (gotFocus && hasFocus()) gotFocus();
      });
      return;
    }
    QLineEdit::focusInEvent(event);
    // A click that gives the focus would clear a selection made now: raise GotFocus after it.
    if (event->reason() == Qt::MouseFocusReason) {
      QTimer::singleShot(0, this, [this] {
        if (gotFocus) gotFocus();
      });
    } else if (gotFocus) {
      gotFocus();
    }
  }
};

bool isMove(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

// Says the item the focus rests on in a list on a form: as the focus arrives, where a screen
// reader names only the list, and where a key leaves it where it was (at an end, or in a list of
// one), where a screen reader says nothing.
void sayCurrent(QAbstractItemView& view) {
  const QModelIndex at = view.currentIndex();
  auto* canvas = dynamic_cast<Canvas*>(view.parentWidget());
  if (!at.isValid() || !canvas) return;
  accessibility::announce(
      *canvas, i18n::format(i18n::tr("%1, %2 of %3"),
                            {at.data().toString().toStdString(), std::to_string(at.row() + 1),
                             std::to_string(view.model()->rowCount())}));
}

// A file list whose selected file is always the one whose Click ran last. The arrow keys, Space
// on the file the focus rests on (the only way to choose a list that is alone in the folder), and
// a press and release on different files, which moves the selection as the pointer goes, each
// raise Click for the file they leave selected; the pointer off the files, or Control on the
// selected one, leaves the selection as it is. It raises the click signal itself, so the
// connection that the control cuts when it goes covers all of them.
class FileListWidget final : public QListWidget {
 public:
  explicit FileListWidget(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemClicked, this, [this] { clicked_ = true; });
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const QListWidgetItem* before = selectedItems().value(0);
    const QModelIndex from = currentIndex();
    QListWidget::keyPressEvent(event);
    if (isMove(*event) && currentIndex() == from) sayCurrent(*this);
    QListWidgetItem* after = selectedItems().value(0);
    if (after && after != before) emit itemClicked(after);
  }
  void focusInEvent(QFocusEvent* event) override {
    QListWidget::focusInEvent(event);
    sayCurrent(*this);
  }
  void mousePressEvent(QMouseEvent* event) override {
    const QListWidgetItem* before = selectedItems().value(0);
    pressedFrom_ = before ? before->text() : QString();
    clicked_ = false;
    QListWidget::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    const QPointer<FileListWidget> alive(this);
    // A press and release on one file click it here, and its handler may run a message box.
    QListWidget::mouseReleaseEvent(event);
    if (!alive || clicked_) return;
    QListWidgetItem* after = selectedItems().value(0);
    if (after && after->text() != pressedFrom_) emit itemClicked(after);
  }
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override {
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    const auto command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
      return QItemSelectionModel::ClearAndSelect;
    return command;
  }

 private:
  QString pressedFrom_;  // the selected file's name when the button went down
  bool clicked_ = false;
};

// A sorted list on which Space clicks the item the focus rests on, so a word can be chosen with
// the keyboard. The arrows only move, since a click asks about the word in a message box.
class SortedListView final : public QListView {
 public:
  using QListView::QListView;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const QModelIndex at = currentIndex();
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier || !at.isValid()) {
      QListView::keyPressEvent(event);
      if (isMove(*event) && currentIndex() == at) sayCurrent(*this);
      return;
    }
    selectionModel()->select(at, QItemSelectionModel::ClearAndSelect);
    emit clicked(at);
  }
  void focusInEvent(QFocusEvent* event) override {
    QListView::focusInEvent(event);
    sayCurrent(*this);
  }
};

// An option button whose caption, drawn straight on its form's background, keeps the contrast
// the light theme gives it there (see colourOn). Styles draw the caption in different roles of
// the palette, so every role a caption may take gets that colour.
//
// A style whose mark or spacing is wider than the one the layout was made for would cut the
// caption short ("Font Colo"): the button then reaches as far right as the style asks for it,
// within its form. Two columns short take no more than the soft edge of the last letter, as the
// layout has always shown it, and are left so.
class RadioButton final : public QRadioButton {
 public:
  RadioButton(Form& form, QWidget* parent) : QRadioButton(parent), form_(form) {}

  // The width the layout gives the button.
  void setPlacedWidth(int width) {
    placedWidth_ = width;
    fitCaption();
  }

  void fitCaption() {
    constexpr int kSoftEdge = 2;
    const int wide = captionEnd() > placedWidth_ + kSoftEdge
                         ? std::min(sizeHint().width(), parentWidget()->width() - x())
                         : placedWidth_;
    if (wide != width()) resize(std::max(wide, placedWidth_), height());
  }

 protected:
  void changeEvent(QEvent* event) override {
    QRadioButton::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) fitCaption();
  }

  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const std::int32_t back[] = {form_.backColour()};
    const QColor caption = colourOn(kWindowText, back);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      option.palette.setColor(role, caption);
    painter.drawControl(QStyle::CE_RadioButton, option);
  }

 private:
  // Where the style ends the caption's ink, from the button's left edge.
  int captionEnd() {
    ensurePolished();
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect.setWidth(QWIDGETSIZE_MAX);
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    return contents.left() + QFontMetrics(font()).boundingRect(text()).right() + 1;
  }

  Form& form_;
  int placedWidth_ = 0;
};

// A push button that shows the focus whenever it has it, by a dotted ring inside its edge in its
// caption's colour: the style's own mark is a faint outline, and only after the Tab key.
class PushButton final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.drawRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5));
  }
};

}  // namespace

Windowed::~Windowed() {
  if (!alive_) return;
  QObject::disconnect(widget_, nullptr, nullptr, nullptr);
  for (const auto& filter : filters_) delete filter.data();
  widget_->hide();
}

Windowed::Windowed(Form& form, QWidget* widget) : form_(form), widget_(widget), alive_(widget) {
  widget_->setFont(standardFont());
  widget_->setMouseTracking(true);
  watchMoves(widget_);
  // Its place and size come from move(): showing it must not size it to its contents first,
  // which would measure its text in a font it is about to lose.
  widget_->setAttribute(Qt::WA_Resized);
  widget_->show();
}

void Windowed::watchMoves(QWidget* target) {
  auto* filter = new MoveFilter([this] { raise(onMouseMove); }, target);
  target->installEventFilter(filter);
  filters_.emplace_back(filter);
}

void Windowed::raise(const std::function<void()>& handler) {
  if (handler) form_.desktop().dispatch(handler);
}

void Windowed::move(int left, int top, int width, int height) {
  widget_->setGeometry(rect(left, top, width, height));
}

void Windowed::setVisible(bool visible) {
  visible_ = visible;
  widget_->setVisible(visible);
  updateCovered(&form_.canvas());
}

bool Windowed::enabled() const {
  return widget_->isEnabled();
}
void Windowed::setEnabled(bool enabled) {
  widget_->setEnabled(enabled);
}
void Windowed::setFont(const QFont& font) {
  widget_->setFont(font);
}
void Windowed::bringToFront() {
  widget_->raise();
  updateCovered(&form_.canvas());
}

void Windowed::setAccessibleName(const std::string& name) {
  widget_->setAccessibleName(QString::fromStdString(name));
}

// ---- TextBox

TextBox::TextBox(Form& form)
    : Windowed(form, new LineEdit(&form.canvas())), edit_(static_cast<QLineEdit*>(widget_)) {
  static_cast<LineEdit*>(edit_)->gotFocus = [this] { raise(onGotFocus); };
}

TextBox::~TextBox() {
  if (alive_) static_cast<LineEdit*>(edit_)->gotFocus = nullptr;
}

std::string TextBox::text() const {
  return composed(edit_->text()).toStdString();
}
void TextBox::setText(const std::string& text) {
  edit_->setText(QString::fromStdString(text));
}
void TextBox::setMaxLength(int length) {
  // Qt's own limit counts UTF-16 units: an emoji would count twice.
  delete edit_->validator();
  edit_->setValidator(new CharacterLimit(length, edit_));
}
void TextBox::setCentred(bool centred) {
  edit_->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft);
}

void TextBox::select(int start, int length) {
  const QString text = edit_->text();
  const int from = unitsOf(text, std::max(start, 0));
  const int units = unitsOf(text, std::max(start, 0) + std::max(length, 0)) - from;
  // Selecting again what is selected already, as Qt does as the Tab key brings the focus, would
  // have a screen reader read the box a second time.
  if (edit_->hasSelectedText() && edit_->selectionStart() == from &&
      edit_->selectionLength() == units)
    return;
  edit_->setSelection(from, units);
}

int TextBox::selectionStart() const {
  const int units = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
  return charactersOf(edit_->text(), units);
}
int TextBox::selectionLength() const {
  return characterCount(edit_->selectedText());
}

void TextBox::focus() {
  edit_->setFocus(Qt::OtherFocusReason);
  // Without a window system focus events may not arrive: raise GotFocus ourselves then.
  if (!edit_->hasFocus()) raise(onGotFocus);
}

// ---- Button

Button::Button(Form& form)
    : Windowed(form, new PushButton(&form.canvas())), button_(static_cast<QPushButton*>(widget_)) {
  button_->setAutoDefault(false);
  QObject::connect(button_, &QPushButton::clicked, [this] { raise(onClick); });
}

void Button::setCaption(const std::string& caption) {
  button_->setText(QString::fromStdString(caption));
}
std::string Button::caption() const {
  return button_->text().toStdString();
}

void Button::click() {
  if (visible_ && button_->isEnabled()) raise(onClick);
}

void Button::setDefault(bool on) {
  markDefault(button_, on);
}
void Button::setCancel(bool on) {
  markCancel(button_, on);
}

// ---- SortedList

class SortedModel final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(items.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= static_cast<int>(items.size()))
      return {};
    return QString::fromStdString(items[static_cast<std::size_t>(index.row())]);
  }
  void insert(const std::string& item) {
    const auto at = std::upper_bound(items.begin(), items.end(), item, collation::less);
    const int row = static_cast<int>(at - items.begin());
    beginInsertRows({}, row, row);
    items.insert(at, item);
    endInsertRows();
  }
  void replace(std::vector<std::string> next) {
    beginResetModel();
    items = std::move(next);
    std::stable_sort(items.begin(), items.end(), collation::less);
    endResetModel();
  }
  void removeAt(int row) {
    beginRemoveRows({}, row, row);
    items.erase(items.begin() + row);
    endRemoveRows();
  }
  std::vector<std::string> items;
};

SortedList::SortedList(Form& form)
    : Windowed(form, new SortedListView(&form.canvas())), view_(static_cast<QListView*>(widget_)) {
  model_ = new SortedModel(view_);
  view_->setModel(model_);
  view_->setUniformItemSizes(true);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  watchMoves(view_->viewport());
  QObject::connect(view_, &QListView::clicked, [this](const QModelIndex&) { raise(onClick); });
}

void SortedList::add(const std::string& item) {
  model_->insert(item);
}
void SortedList::setItems(std::vector<std::string> items) {
  model_->replace(std::move(items));
}
void SortedList::remove(int index) {
  if (index >= 0 && index < count()) model_->removeAt(index);
}
void SortedList::clear() {
  model_->replace({});
}
int SortedList::count() const {
  return static_cast<int>(model_->items.size());
}
const std::string& SortedList::item(int index) const {
  return model_->items.at(static_cast<std::size_t>(index));
}
const std::vector<std::string>& SortedList::items() const {
  return model_->items;
}

int SortedList::selected() const {
  const QModelIndex current = view_->selectionModel()->currentIndex();
  return view_->selectionModel()->isSelected(current) ? current.row() : -1;
}

void SortedList::setSelected(int index) {
  if (index < 0 || index >= count()) {
    view_->selectionModel()->clear();
    return;
  }
  view_->selectionModel()->setCurrentIndex(model_->index(index),
                                           QItemSelectionModel::ClearAndSelect);
}

void SortedList::clickItem(int index) {
  if (index < 0 || index >= count() || !enabled()) return;
  setSelected(index);
  raise(onClick);
}

// ---- FileList

FileList::FileList(Form& form, std::string pattern)
    : Windowed(form, new FileListWidget(&form.canvas())),
      list_(static_cast<QListWidget*>(widget_)),
      pattern_(std::move(pattern)) {
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  watchMoves(list_->viewport());
  QObject::connect(list_, &QListWidget::itemClicked, [this](QListWidgetItem*) { raise(onClick); });
  refresh();
}

void FileList::refresh() {
  const std::string keep = fileName();
  QDir dir(QDir::currentPath());
  dir.setNameFilters({QString::fromStdString(pattern_)});
  // Every entry of that name, also one that cannot be read or is a folder: choosing it says what
  // is wrong, where leaving it out would hide it without a word.
  dir.setFilter(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  std::vector<std::string> names;
  for (const QString& name : dir.entryList()) names.push_back(name.toStdString());
  std::sort(names.begin(), names.end(), collation::less);
  list_->clear();
  for (const auto& name : names) list_->addItem(QString::fromStdString(name));
  for (int i = 0; i < count(); ++i) {
    if (name(i) == keep) setSelected(i);
  }
}

int FileList::count() const {
  return list_->count();
}
std::string FileList::name(int index) const {
  return list_->item(index)->text().toStdString();
}

std::string FileList::fileName() const {
  const int row = selected();
  return row < 0 ? std::string() : name(row);
}

int FileList::selected() const {
  const auto items = list_->selectedItems();
  return items.isEmpty() ? -1 : list_->row(items.front());
}

void FileList::setSelected(int index) {
  list_->clearSelection();
  if (index >= 0 && index < count()) list_->setCurrentRow(index);
}

bool FileList::clickFile(const std::string& fileName) {
  for (int i = 0; i < count(); ++i) {
    if (name(i) == fileName) {
      setSelected(i);
      raise(onClick);
      return true;
    }
  }
  return false;
}

// ---- PictureBox

// What is printed on a picture box. A screen reader reads it as a list of its lines; with one
// listening, the box takes the focus in the Tab order and the arrow keys move through the lines.
class PrintSurface final : public QWidget, public accessibility::LineList {
 public:
  explicit PrintSurface(QWidget* parent) : QWidget(parent) {
    if (accessibility::active()) setFocusPolicy(Qt::TabFocus);
  }
  struct Item {
    double x;
    int line;
    QString text;
  };
  std::vector<Item> items;
  double x = 0;
  int line = 0;
  QColor fore = Qt::black, back = Qt::white;
  // What a screen reader reads for a line, where it is not the line as printed.
  std::vector<std::string> spoken;
  int current = 0;

  int lineCount() const override { return line + (x > 0 ? 1 : 0); }
  std::string lineText(int index) const override {
    const auto at = static_cast<std::size_t>(index);
    if (at < spoken.size() && !spoken[at].empty()) return spoken[at];
    QStringList printed;
    for (const Item& item : items) {
      if (item.line == index) printed << item.text;
    }
    return printed.join(QLatin1Char(' ')).simplified().toStdString();
  }
  QRect lineBounds(int index) const override {
    const int height = static_cast<int>(std::ceil(QFontMetricsF(font()).height()));
    return QRect(0, index * height, width(), height);
  }
  int currentLine() const override { return current; }

  // One print column: the font's average character width in its classic sense, the mean advance
  // of the lower-case letters and the space weighted by how often they occur in text. Qt's
  // averageCharWidth() averages over every glyph of the face; for faces with large glyph sets
  // that comes out about a third wider and pushes the third zone past a narrow picture box.
  double columnWidth() const {
    static constexpr int kWeights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                         56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
    static constexpr int kSpaceWeight = 166;  // the weights add up to 1000
    const QFontMetricsF metrics(font());
    double sum = kSpaceWeight * metrics.horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i < 26; ++i)
      sum += kWeights[i] * metrics.horizontalAdvance(QLatin1Char(static_cast<char>('a' + i)));
    return sum / 1000.0;
  }
  double zoneWidth() const { return 14.0 * columnWidth(); }
  void print(const QString& text) {
    items.push_back({x, line, text});
    x += QFontMetricsF(font()).horizontalAdvance(text);
    update();
  }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QWidget::focusInEvent(event);
    accessibility::lineFocused(*this, true);
  }
  void keyPressEvent(QKeyEvent* event) override {
    const int last = std::max(lineCount() - 1, 0);
    int to = -1;
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
      switch (event->key()) {
        case Qt::Key_Up:
          to = std::max(current - 1, 0);
          break;
        case Qt::Key_Down:
          to = std::min(current + 1, last);
          break;
        case Qt::Key_Home:
        case Qt::Key_PageUp:
          to = 0;
          break;
        case Qt::Key_End:
        case Qt::Key_PageDown:
          to = last;
          break;
        default:
          break;
      }
    }
    // Every other key goes on to the window: Enter and Escape press its buttons.
    if (to < 0) {
      event->ignore();
      return;
    }
    current = to;
    accessibility::lineFocused(*this);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), back);
    painter.setPen(fore);
    painter.setFont(font());
    const QFontMetricsF metrics(font());
    for (const Item& item : items) {
      painter.drawText(QPointF(item.x, item.line * metrics.height() + metrics.ascent()), item.text);
    }
  }
};

PictureBox::PictureBox(Form& form)
    : Windowed(form, new PrintSurface(&form.canvas())),
      surface_(static_cast<PrintSurface*>(widget_)) {}

void PictureBox::setColours(std::int32_t fore, std::int32_t back) {
  surface_->fore = toQColor(fore);
  surface_->back = toQColor(back);
  surface_->update();
}

void PictureBox::print(const std::string& text) {
  surface_->print(QString::fromStdString(text));
}

void PictureBox::printNumber(std::int64_t value) {
  print(value < 0 ? std::to_string(value) : " " + std::to_string(value));
}

void PictureBox::nextZone() {
  const double zone = surface_->zoneWidth();
  surface_->x = (std::floor(surface_->x / zone + 1e-9) + 1) * zone;
}

void PictureBox::newLine() {
  surface_->x = 0;
  ++surface_->line;
}

void PictureBox::setSpokenLine(int line, std::string text) {
  if (line < 0) return;
  auto& spoken = surface_->spoken;
  if (spoken.size() <= static_cast<std::size_t>(line))
    spoken.resize(static_cast<std::size_t>(line) + 1);
  spoken[static_cast<std::size_t>(line)] = std::move(text);
}

std::vector<std::string> PictureBox::lines() const {
  std::vector<std::string> out(static_cast<std::size_t>(surface_->lineCount()));
  int lastLine = -1;
  for (const auto& item : surface_->items) {
    auto& line = out.at(static_cast<std::size_t>(item.line));
    if (item.line == lastLine) line += '\t';
    line += item.text.toStdString();
    lastLine = item.line;
  }
  return out;
}

std::vector<PictureBox::Span> PictureBox::spans(int line) const {
  const double column = surface_->columnWidth();
  const QFontMetricsF metrics(surface_->font());
  std::vector<Span> out;
  for (const auto& item : surface_->items) {
    if (item.line == line)
      out.push_back({item.x / column, (item.x + metrics.horizontalAdvance(item.text)) / column});
  }
  return out;
}

// ---- OptionButton

OptionButton::OptionButton(Form& form)
    : Windowed(form, new RadioButton(form, &form.canvas())),
      radio_(static_cast<QRadioButton*>(widget_)) {
  QObject::connect(radio_, &QRadioButton::toggled, [this](bool on) {
    if (on) raise(onClick);
  });
}

void OptionButton::move(int left, int top, int width, int height) {
  Windowed::move(left, top, width, height);
  static_cast<RadioButton*>(radio_)->setPlacedWidth(radio_->width());
}

void OptionButton::setCaption(const std::string& caption) {
  radio_->setText(QString::fromStdString(caption));
  static_cast<RadioButton*>(radio_)->fitCaption();
}
bool OptionButton::value() const {
  return radio_->isChecked();
}
void OptionButton::setValue(bool value) {
  radio_->setChecked(value);
}
void OptionButton::click() {
  if (enabled()) radio_->setChecked(true);
}

}  // namespace platform
