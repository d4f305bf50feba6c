// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Scripted services for window tests: every message box, input box and colour dialog is
// answered from a queue and recorded; an unexpected prompt or an answer left unused fails the
// test. Modal forms run a scripted action instead of an event loop.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/services.h"

struct Prompt {
  enum Kind { Message, Input, Colour } kind = Message;
  std::string text;  // message text or input prompt
  std::string title;
  platform::Buttons buttons = platform::Buttons::Ok;
  platform::Icon icon = platform::Icon::None;
  bool operator==(const Prompt&) const = default;
};

class ScriptedServices final : public platform::Services {
 public:
  ~ScriptedServices() override;

  // Expectations, answered in order.
  void expectMessage(std::string text, std::string title,
                     platform::Buttons buttons = platform::Buttons::Ok,
                     platform::Icon icon = platform::Icon::None,
                     platform::Answer answer = platform::Answer::Ok);
  void expectInput(std::string prompt, std::string title, std::string answer);
  void expectColour(std::optional<std::int32_t> answer);
  // What a modal form does while it is shown; it should hide the form.
  void whenModal(std::function<void(platform::Form&)> action);

  // Fails the test for every expectation or modal action left unused, and clears them.
  void verify();

  const std::vector<Prompt>& prompts() const { return prompts_; }
  const std::vector<std::string>& sounds() const { return sounds_; }
  // What each message box was said to be about, in the order shown (empty where nothing was).
  const std::vector<std::string>& boxDescriptions() const { return descriptions_; }
  const std::vector<std::string>& helpPaths() const { return helpPaths_; }
  const std::vector<std::string>& modalForms() const { return modalForms_; }
  bool ended() const { return ended_; }
  std::int32_t lastColourStart() const { return lastColourStart_; }

  double clock = 1000.25;
  // Runs while a sound plays, as the window system might meanwhile.
  std::function<void()> duringSound;
  std::string executable = "/opt/vellumora";

  platform::Answer messageBox(const std::string& text, platform::Buttons buttons,
                              platform::Icon icon, const std::string& title) override;
  std::string inputBox(const std::string& prompt, const std::string& title) override;
  void describeNextBox(const std::string& description) override { description_ = description; }
  std::optional<std::int32_t> chooseColour(std::int32_t initial) override;
  void playSound(const std::string& fileName) override {
    sounds_.push_back(fileName);
    if (duringSound) duringSound();
  }
  void showHelp(platform::Form*, const std::string& path, int command, int data) override;
  double secondsSinceMidnight() override { return clock; }
  std::string executableFolder() override { return executable; }
  void endNow() override { ended_ = true; }
  void runModal(platform::Form& form) override;
  bool followWindowSystem() const override { return followWindows; }
  // Whether the window system's own activations count, as they do in the game.
  bool followWindows = false;

 private:
  struct Expected {
    Prompt prompt;
    platform::Answer answer = platform::Answer::Ok;
    std::string text;
    std::optional<std::int32_t> colour;
  };
  Expected next(const Prompt& seen);

  std::deque<Expected> expected_;
  std::deque<std::function<void(platform::Form&)>> modal_;
  std::vector<Prompt> prompts_;
  std::vector<std::string> sounds_;
  std::vector<std::string> helpPaths_;
  std::vector<std::string> modalForms_;
  bool ended_ = false;
  std::int32_t lastColourStart_ = 0;
  std::string description_;
  std::vector<std::string> descriptions_;
};

std::ostream& operator<<(std::ostream& out, const Prompt& prompt);
