// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The services the forms rely on beyond windows and controls: modal message and input boxes,
// the common colour dialog, the click sound, the help viewer, the clock, the modal loop and
// ending the program at once. The real ones are Qt's; tests put scripted ones in their place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class Desktop;
class Form;

// YesNoDefaultNo: Enter answers No, for questions whose Yes loses something.
enum class Buttons { Ok, YesNo, YesNoDefaultNo };
enum class Icon { None, Exclamation };
enum class Answer { Ok, Yes, No };

// The help viewer's command that shows the contents topic.
constexpr int kHelpContents = 3;

class Services {
 public:
  virtual ~Services() = default;

  // A modal message box; the prompt may hold line feeds. Gives back the button pressed.
  virtual Answer messageBox(const std::string& text, Buttons buttons, Icon icon,
                            const std::string& title) = 0;
  // What the next message box is about, for a screen reader to read with it (its accessible
  // description); nothing of it shows.
  virtual void describeNextBox(const std::string& /*description*/) {}
  // A modal single-line input box with an empty text field; empty text when cancelled.
  virtual std::string inputBox(const std::string& prompt, const std::string& title) = 0;
  // The system colour dialog, starting from `initial`; nullopt when the player cancels it.
  virtual std::optional<std::int32_t> chooseColour(std::int32_t initial) = 0;
  // Plays a WAV file by its bare name in the working directory and returns when it has ended;
  // a missing file plays the system's default sound.
  virtual void playSound(const std::string& fileName) = 0;
  // Opens a help file in the help viewer, which runs in a window of its own.
  virtual void showHelp(Form* owner, const std::string& path, int command, int data) = 0;
  // Seconds since midnight, with their fraction.
  virtual double secondsSinceMidnight() = 0;
  // The folder of the program's executable, without a trailing separator unless it is the root.
  virtual std::string executableFolder() = 0;
  // Stops the program at once. The real one does not return; a scripted one records the call and
  // returns, after which no handler runs any more.
  virtual void endNow() = 0;
  // Runs the modal display of a form that has just been shown: returns once it is hidden.
  virtual void runModal(Form& form) = 0;
  // Whether the window system's own activation of a window counts as the player's. Scripted
  // services say no, so that tests decide alone which form becomes active.
  virtual bool followWindowSystem() const { return true; }
  // The desktop whose active form the boxes belong to, told by the desktop itself as it is
  // made and as it goes.
  virtual void attach(Desktop& /*desktop*/) {}
  virtual void detach(Desktop& /*desktop*/) {}
};

}  // namespace platform
