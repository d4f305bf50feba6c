// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real services, over Qt: dialogs, the sound module for the click sound, a help viewer window
// of the program's own, the system clock, and ending the process.
#pragma once

#include <memory>

#include "platform/services.h"

class QWidget;

namespace platform {

class Desktop;
class HelpViewer;

class QtServices final : public Services {
 public:
  QtServices();
  ~QtServices() override;
  Answer messageBox(const std::string& text, Buttons buttons, Icon icon,
                    const std::string& title) override;
  std::string inputBox(const std::string& prompt, const std::string& title) override;
  void describeNextBox(const std::string& description) override { nextDescription_ = description; }
  std::optional<std::int32_t> chooseColour(std::int32_t initial) override;
  void playSound(const std::string& fileName) override;
  void showHelp(Form* owner, const std::string& path, int command, int data) override;
  double secondsSinceMidnight() override;
  std::string executableFolder() override;
  void endNow() override;
  void runModal(Form& form) override;
  void attach(Desktop& desktop) override { desktop_ = &desktop; }
  void detach(Desktop& desktop) override {
    if (desktop_ == &desktop) desktop_ = nullptr;
  }

 private:
  QWidget* owner() const;

  std::unique_ptr<HelpViewer> help_;
  Desktop* desktop_ = nullptr;
  std::string nextDescription_;
};

}  // namespace platform
