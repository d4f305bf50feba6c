// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A form: a top-level window with its controls. It is loaded (its controls created, Load run)
// on first use of any control or on first show or hide; shown modally or not; hidden keeping
// every value; unloaded (Unload run, controls dropped). Activate runs whenever the form becomes
// the active one among the program's own forms.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/desktop.h"

class QWidget;
class QMenuBar;
class QEventLoop;

namespace platform {

class Canvas;

enum class Border {
  FixedSingle,  // fixed size, title bar; the system menu and close box as asked
  FixedDialog,  // a dialog's frame, no task-bar button
};

struct WindowStyle {
  std::string caption;
  int clientWidth = 0, clientHeight = 0;  // twips
  int left = 0, top = 0;                  // the client area's top-left corner on the screen, twips
  Border border = Border::FixedSingle;
  bool controlBox = true;  // system menu and close box
  bool menuBar = false;
  std::int32_t backColour = static_cast<std::int32_t>(0x8000000Fu);
};

class Form {
 public:
  Form(Desktop& desktop, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }
  Desktop& desktop() { return desktop_; }

  bool loaded() const { return loaded_; }
  bool visible() const;
  bool modal() const { return modal_; }
  bool unloading() const { return unloading_; }

  void load();
  void show();       // non-modal; an open form only comes to the front
  void showModal();  // returns once the form is hidden again
  void hide();
  void unload();

  // The window and its drawing surface; both load the form.
  QWidget* window();
  Canvas& canvas();
  QMenuBar* menuBar();

  void setBackColour(std::int32_t colour);
  std::int32_t backColour() const { return backColour_; }

  // Tells assistive technology a message, without moving the focus; nothing shows, and nothing
  // is made where no assistive technology listens.
  void announce(const std::string& message);

  // The real modal display: a nested event loop until the form is hidden or the program ends.
  void runEventLoopUntilHidden();
  // Raised by the desktop.
  void raiseActivate();

 protected:
  virtual WindowStyle style() const = 0;
  // Creates the controls in their starting state on the loaded window.
  virtual void createControls() = 0;
  // Hands the controls to the desktop to keep until no handler is running.
  virtual std::shared_ptr<void> releaseControls() = 0;
  // Connects the controls' events to the form's handlers, right after they are created.
  virtual void wire() {}
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Unload() {}

 private:
  class Window;
  // Makes the window one that belongs to the owner's window, or to none.
  void belongTo(Form* owner);

  Desktop& desktop_;
  std::string name_;
  bool loaded_ = false;
  bool loading_ = false;
  bool modal_ = false;
  bool unloading_ = false;
  std::int32_t backColour_ = 0;
  std::shared_ptr<Window> window_;
  Canvas* canvas_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QEventLoop* modalLoop_ = nullptr;
};

// A form whose controls are the members of Controls: `form->Label4` loads the form if needed.
template <class Controls>
class FormOf : public Form {
 public:
  using Form::Form;
  Controls* operator->() {
    load();
    return controls_.get();
  }
  Controls& controls() {
    load();
    return *controls_;
  }

 protected:
  void createControls() override { controls_ = std::make_shared<Controls>(*this); }
  std::shared_ptr<void> releaseControls() override { return std::move(controls_); }

 private:
  std::shared_ptr<Controls> controls_;
};

}  // namespace platform
