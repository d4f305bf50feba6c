// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's forms as a whole: which one is active, the order in which they were last active,
// the services they use, and whether the program has ended. Every event handler runs through
// dispatch(), which drops it once the program has ended.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"

class QObject;

namespace platform {

class Form;

class Desktop {
 public:
  explicit Desktop(Services& services, std::string appTitle);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  Services& services() { return services_; }

  // Runs an event handler, unless the program has ended.
  void dispatch(const std::function<void()>& handler);
  bool ended() const { return ended_; }
  // Ends the program at once: the services stop the process, or in tests record it.
  void end();

  Form* active() const { return active_; }

  // Message and input boxes with the application's title where none is given.
  Answer msgBox(const std::string& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                const std::string& title = {});
  std::string inputBox(const std::string& prompt, const std::string& title = {});

  // What a form tells the desktop.
  void add(Form& form);
  void remove(Form& form);
  void shown(Form& form);
  void hidden(Form& form);
  void unloaded(Form& form);
  // The player activated the form's window (a click on it, or the window system's focus).
  void userActivated(Form& form);
  // Keeps a window of an unloaded form until no handler is running, then frees it.
  void retire(std::shared_ptr<void> remains);

 private:
  void activate(Form& form);
  void activateNext();
  Form* modalTop() const;

  Services& services_;
  std::string appTitle_;
  std::vector<Form*> forms_;
  std::vector<Form*> recent_;  // visible forms, the most recently active last
  Form* active_ = nullptr;
  bool ended_ = false;
  int depth_ = 0;
  std::vector<std::shared_ptr<void>> retired_;
};

}  // namespace platform
