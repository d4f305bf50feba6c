// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Takes the README's screenshots from the real game: it starts the program as main() does, then
// plays a few steps through the same controls a player clicks, saving each window as a PNG.
// Run by scripts/screenshots.sh under Xvfb, in a play folder holding the delivered files.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <string>

#include "game/program.h"
#include "platform/qtservices.h"
#include "platform/qttranslation.h"
#include "platform/twips.h"

namespace {

std::string outputFolder;

void save(platform::Form& form, const char* name) {
  QApplication::processEvents();
  const std::string path = outputFolder + "/" + name;
  if (!form.window()->grab().save(QString::fromStdString(path)))
    std::fprintf(stderr, "could not save %s\n", path.c_str());
}

// Runs `step` once the event loop (or a modal form's loop) is running.
void later(std::function<void()> step) {
  QTimer::singleShot(150, step);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  platform::useStandardFontForApplication();
  platform::translateQt();
  outputFolder = argc > 1 ? argv[1] : ".";
  platform::QtServices services;
  Program program(services);
  Form1& form = program.form1;
  FormWordList& lists = program.formwordlist;
  program.start();

  later([&] {
    later([&] {
      lists->File1.clickFile("Animals.vlm");
      save(lists, "wordlists.png");
      lists->Command3.click();
    });
    form->mnuwordlist.click();
    // Two letters of the word found, and its direction shown.
    int found = 0;
    for (int i = 0; i < board::kCells && found < 2; ++i) {
      if (form->Label1(i).tag() == "0") {
        form->Label1(i).click();
        ++found;
      }
    }
    form->mnusound.click();
    form->mnudirection.click();
    form->Label1(20).mouseMove();
    save(form, "main.png");

    later([&] {
      save(program.formfont, "colours.png");
      program.formfont->Command2.click();
    });
    form->mnufontcolor.click();

    form->mnuhighscores.click();
    save(program.formscore, "highscores.png");
    std::fflush(nullptr);
    std::_Exit(0);
  });
  return app.exec();
}
