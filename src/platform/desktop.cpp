// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop.h"

#include <algorithm>

#include "platform/form.h"

namespace platform {

Desktop::Desktop(Services& services, std::string appTitle)
    : services_(services), appTitle_(std::move(appTitle)) {
  services_.attach(*this);
}

Desktop::~Desktop() {
  services_.detach(*this);
}

void Desktop::dispatch(const std::function<void()>& handler) {
  if (ended_) return;
  ++depth_;
  handler();
  --depth_;
  // Windows of unloaded forms are freed only once no handler of theirs can still be running.
  if (depth_ == 0 && !retired_.empty()) retired_.clear();
}

void Desktop::end() {
  if (ended_) return;
  ended_ = true;
  services_.endNow();
}

Answer Desktop::msgBox(const std::string& text, Buttons buttons, Icon icon,
                       const std::string& title) {
  return services_.messageBox(text, buttons, icon, title.empty() ? appTitle_ : title);
}

std::string Desktop::inputBox(const std::string& prompt, const std::string& title) {
  return services_.inputBox(prompt, title.empty() ? appTitle_ : title);
}

void Desktop::add(Form& form) {
  forms_.push_back(&form);
}

void Desktop::remove(Form& form) {
  std::erase(forms_, &form);
  std::erase(recent_, &form);
  if (active_ == &form) active_ = nullptr;
}

Form* Desktop::modalTop() const {
  for (auto it = recent_.rbegin(); it != recent_.rend(); ++it) {
    if ((*it)->modal() && (*it)->visible()) return *it;
  }
  return nullptr;
}

void Desktop::activate(Form& form) {
  active_ = &form;
  std::erase(recent_, &form);
  recent_.push_back(&form);
  form.raiseActivate();
}

void Desktop::shown(Form& form) {
  if (active_ == &form) return;
  activate(form);
}

void Desktop::activateNext() {
  for (auto it = recent_.rbegin(); it != recent_.rend(); ++it) {
    Form* next = *it;
    if (next->visible() && !next->unloading()) {
      activate(*next);
      return;
    }
  }
}

void Desktop::hidden(Form& form) {
  std::erase(recent_, &form);
  if (active_ != &form) return;
  active_ = nullptr;
  activateNext();
}

void Desktop::unloaded(Form& form) {
  hidden(form);
  // A program with no window left on screen would keep running unseen: end it.
  const bool anyVisible =
      std::any_of(forms_.begin(), forms_.end(), [](Form* f) { return f->visible(); });
  if (!anyVisible) end();
}

void Desktop::userActivated(Form& form) {
  if (ended_ || active_ == &form || !form.visible() || form.unloading()) return;
  // While a modal form is up, no other form can become active.
  if (Form* modal = modalTop(); modal && modal != &form) return;
  activate(form);
}

void Desktop::retire(std::shared_ptr<void> remains) {
  if (depth_ == 0) return;  // no handler is running: the remains go now
  retired_.push_back(std::move(remains));
}

}  // namespace platform
