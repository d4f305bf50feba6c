// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripted.h"

#include <ostream>
#include <utility>

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// The enum values index these arrays, so their order must follow Prompt::Kind and
// platform::Buttons; a new enumerator without its text here would read past the end.
std::ostream& operator<<(std::ostream& out, const Prompt& p) {
  const char* kinds[] = {"message", "input", "colour"};
  const char* buttons[] = {"OK", "YesNo", "YesNo with No as the default"};
  return out << kinds[p.kind] << " \"" << p.text << "\" titled \"" << p.title << "\" buttons "
             << buttons[static_cast<int>(p.buttons)] << (p.icon == Icon::Exclamation ? " !" : "");
}

// Leftovers fail the test even if it never calls verify() itself; an earlier call has emptied both
// queues, so nothing is reported twice.
ScriptedServices::~ScriptedServices() {
  verify();
}

void ScriptedServices::expectMessage(std::string text, std::string title, Buttons buttons,
                                     Icon icon, Answer answer) {
  expected_.push_back(
      {{Prompt::Message, std::move(text), std::move(title), buttons, icon}, answer, {}, {}});
}

void ScriptedServices::expectInput(std::string prompt, std::string title, std::string answer) {
  // Buttons and icon keep Prompt's defaults, as they do in inputBox(), because next() compares
  // whole prompts.
  expected_.push_back(
      {{Prompt::Input, std::move(prompt), std::move(title)}, Answer::Ok, std::move(answer), {}});
}

void ScriptedServices::expectColour(std::optional<std::int32_t> answer) {
  expected_.push_back({{Prompt::Colour, {}, {}}, Answer::Ok, {}, answer});
}

void ScriptedServices::whenModal(std::function<void(platform::Form&)> action) {
  modal_.push_back(std::move(action));
}

void ScriptedServices::verify() {
  for (const auto& e : expected_) ADD_FAILURE() << "expected but never shown: " << e.prompt;
  if (!modal_.empty()) ADD_FAILURE() << modal_.size() << " modal action(s) never run";
  expected_.clear();
  modal_.clear();
}

// Records the prompt first, so prompts() also holds unexpected ones. With nothing queued it fails
// the test but still answers, Ok for an Ok-only prompt and No otherwise, so the calling code can
// carry on. A mismatch also uses up the front expectation and returns its answer.
ScriptedServices::Expected ScriptedServices::next(const Prompt& seen) {
  prompts_.push_back(seen);
  if (expected_.empty()) {
    ADD_FAILURE() << "unexpected " << seen;
    return {seen, seen.buttons == Buttons::Ok ? Answer::Ok : Answer::No, {}, {}};
  }
  Expected e = expected_.front();
  expected_.pop_front();
  EXPECT_EQ(seen, e.prompt);
  return e;
}

Answer ScriptedServices::messageBox(const std::string& text, Buttons buttons, Icon icon,
                                    const std::string& title) {
  descriptions_.push_back(std::exchange(description_, {}));
  return next({Prompt::Message, text, title, buttons, icon}).answer;
}

std::string ScriptedServices::inputBox(const std::string& prompt, const std::string& title) {
  return next({Prompt::Input, prompt, title}).text;
}

std::optional<std::int32_t> ScriptedServices::chooseColour(std::int32_t initial) {
  lastColourStart_ = initial;
  return next({Prompt::Colour, {}, {}}).colour;
}

void ScriptedServices::showHelp(platform::Form*, const std::string& path, int command, int data) {
  EXPECT_EQ(command, platform::kHelpContents);
  EXPECT_EQ(data, 100);
  helpPaths_.push_back(path);
}

void ScriptedServices::runModal(platform::Form& form) {
  modalForms_.push_back(form.name());
  if (modal_.empty()) {
    ADD_FAILURE() << "form " << form.name() << " shown modally with nothing scripted for it";
    form.hide();
    return;
  }
  // Taken off the queue before it runs, so a modal form opened from within the action gets the
  // next one.
  auto action = std::move(modal_.front());
  modal_.pop_front();
  action(form);
  // A form may stay visible only if the action ended the program; otherwise it is hidden here, so
  // the caller never resumes with it open.
  if (form.visible() && !form.desktop().ended()) {
    ADD_FAILURE() << "form " << form.name() << " was left open by its modal action";
    form.hide();
  }
}
