// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include "platform/accessible.h"
#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/dialogkeys.h"
#include "platform/screenfit.h"
#include "platform/twips.h"
#include "platform/windowstate.h"

namespace platform {

// The top-level window of a loaded form.
class Form::Window final : public QWidget {
 public:
  Window(Form& form, const WindowStyle& style) : form_(&form) {
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags |= style.border == Border::FixedDialog ? Qt::Dialog : Qt::Window;
    if (style.controlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(QString::fromStdString(style.caption));
    // The main window has the menu bar; every other form is a dialog.
    accessibility::setWindowRole(this, !style.menuBar);
    controlBox_ = style.controlBox;
  }

  // A window whose form has unloaded it, or is gone, no longer speaks for it.
  void detach() { form_ = nullptr; }

  bool event(QEvent* event) override {
    if (form_ && event->type() == QEvent::WindowActivate &&
        form_->desktop().services().followWindowSystem()) {
      form_->desktop().userActivated(*form_);
    }
    return QWidget::event(event);
  }

  // Enter and Escape that no control took press the form's default or cancel button.
  void keyPressEvent(QKeyEvent* event) override {
    if (form_ && pressDialogKey(this, *event)) return;
    QWidget::keyPressEvent(event);
  }

  void closeEvent(QCloseEvent* event) override {
    // The window is closed by unloading the form; a form without a close box cannot be closed.
    event->ignore();
    if (form_ && controlBox_ && !form_->unloading()) {
      Form* form = form_;
      form->desktop().dispatch([form] { form->unload(); });
    }
  }

 private:
  Form* form_;
  bool controlBox_ = true;
};

Form::Form(Desktop& desktop, std::string name) : desktop_(desktop), name_(std::move(name)) {
  desktop_.add(*this);
}

Form::~Form() {
  desktop_.remove(*this);
  if (modalLoop_) modalLoop_->quit();
}

bool Form::visible() const {
  return loaded_ && window_ && window_->isVisible();
}

void Form::load() {
  if (loaded_ || loading_) return;
  loading_ = true;
  const WindowStyle s = style();
  window_ = std::shared_ptr<Window>(new Window(*this, s), [](Window* w) {
    w->detach();
    w->hide();
    w->deleteLater();
  });
  auto* layout = new QVBoxLayout(window_.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (s.menuBar) {
    menuBar_ = new QMenuBar(window_.get());
    menuBar_->setNativeMenuBar(false);
    layout->setMenuBar(menuBar_);
  }
  canvas_ = new Canvas(*this, window_.get());
  const QSize client(static_cast<int>(px(s.clientWidth) + 0.5),
                     static_cast<int>(px(s.clientHeight) + 0.5));
  canvas_->setFixedSize(client);
  layout->addWidget(canvas_);
  setBackColour(s.backColour);
  loaded_ = true;
  createControls();
  wire();
  // Fixed border: the size the layout gives, never resized.
  window_->layout()->setSizeConstraint(QLayout::SetFixedSize);
  window_->adjustSize();
  const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
  window_->move(static_cast<int>(px(s.left)),
                std::max(0, static_cast<int>(px(s.top)) - menuHeight));
  fitOnScreen(*window_);
  keepNormal(*window_);
  loading_ = false;
  desktop_.dispatch([this] { Form_Load(); });
}

QWidget* Form::window() {
  load();
  return window_.get();
}

Canvas& Form::canvas() {
  load();
  return *canvas_;
}

QMenuBar* Form::menuBar() {
  load();
  return menuBar_;
}

void Form::setBackColour(std::int32_t colour) {
  backColour_ = colour;
  canvas().setBackground(toQColor(colour));
}

void Form::announce(const std::string& message) {
  if (loaded_) accessibility::announce(*canvas_, message);
}

void Form::show() {
  load();
  if (!loaded_) return;
  if (visible()) {
    bringToFront(*window_);
    desktop_.userActivated(*this);
    return;
  }
  window_->setWindowModality(Qt::NonModal);
  belongTo(nullptr);
  window_->show();
  window_->raise();
  desktop_.shown(*this);
}

void Form::showModal() {
  load();
  if (!loaded_ || visible()) return;
  modal_ = true;
  window_->setWindowModality(Qt::ApplicationModal);
  Form* opener = desktop_.active();
  belongTo(opener && opener != this && opener->visible() ? opener : nullptr);
  window_->show();
  window_->raise();
  desktop_.shown(*this);
  if (visible() && !desktop_.ended()) desktop_.services().runModal(*this);
  modal_ = false;
}

void Form::belongTo(Form* owner) {
  // The window system keeps a window over the one it belongs to and never lets that one cover
  // it; Wayland knows of no other tie between two windows, not even modality.
  window_->winId();
  window_->windowHandle()->setTransientParent(owner ? owner->window()->windowHandle() : nullptr);
}

void Form::runEventLoopUntilHidden() {
  if (!visible() || desktop_.ended()) return;
  QEventLoop loop;
  modalLoop_ = &loop;
  loop.exec(QEventLoop::DialogExec);
  modalLoop_ = nullptr;
}

void Form::hide() {
  load();
  if (!loaded_) return;
  const bool wasVisible = visible();
  window_->hide();
  if (modalLoop_) modalLoop_->quit();
  if (wasVisible) desktop_.hidden(*this);
}

void Form::unload() {
  if (!loaded_ || unloading_) return;
  unloading_ = true;
  desktop_.dispatch([this] { Form_Unload(); });
  window_->hide();
  if (modalLoop_) modalLoop_->quit();
  // The controls go before the window they lie on.
  desktop_.retire(releaseControls());
  desktop_.retire(std::move(window_));
  canvas_ = nullptr;
  menuBar_ = nullptr;
  loaded_ = false;
  modal_ = false;
  unloading_ = false;
  desktop_.unloaded(*this);
}

void Form::raiseActivate() {
  desktop_.dispatch([this] { Form_Activate(); });
}

}  // namespace platform
