// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every save of the game on a full disk, on a read-only disk and in a folder the player may not
// write: the message names the cause, and every file keeps its bytes.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ordinaryuser.h"
#include "smalldisk.h"
#include "wordlist_test.h"

namespace {

namespace fs = std::filesystem;
using platform::Answer;
using platform::Buttons;
using platform::Icon;

class SaveFailure : public WordListTest {
 protected:
  enum class Fault { ReadOnlyFolder, FullDisk, ReadOnlyDisk };
  static constexpr uid_t kNobody = 65534;

  // The play folder with a list, a text file to drop, the colours and the scores, as the fault
  // leaves it; nullopt where the system does not allow the fault.
  std::optional<std::map<std::string, std::string>> prepare(Fault fault) {
    if (fault != Fault::ReadOnlyFolder) {
      disk_ = std::make_unique<SmallDisk>(folder);
      if (!disk_->ok()) return std::nullopt;
      fs::current_path(folder);  // into the disk mounted over it
    }
    writeList("Animals.vlm", {"CAT", "DOG"});
    writeFile("birds.txt", "OWL\n");
    copyData("color.cfg");
    copyData("scores.dat");
    switch (fault) {
      case Fault::FullDisk:
        disk_->fill();
        break;
      case Fault::ReadOnlyDisk:
        if (!disk_->makeReadOnly()) return std::nullopt;
        break;
      case Fault::ReadOnlyFolder:
        // The player's own files in the player's own folder, which they made read-only.
        if (::geteuid() == 0) {
          for (const auto& entry : fs::directory_iterator(folder))
            if (::chown(entry.path().c_str(), kNobody, kNobody) != 0) return std::nullopt;
          if (::chown(folder.c_str(), kNobody, kNobody) != 0) return std::nullopt;
        }
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        break;
    }
    // A disk where nothing can be saved is told once, at the start.
    if (fault == Fault::ReadOnlyDisk) {
      expectWarning("Word lists, colors and high scores cannot be saved to: \"" +
                    fs::current_path().string() +
                    "\" (the disk it is on can only be read). You can play, but nothing you "
                    "change is kept.");
    }
    program = std::make_unique<Program>(services);
    program->start();
    return filesOnDisk();
  }
  void undo() {
    program.reset();
    disk_.reset();
    fs::current_path(folder);
    fs::permissions(folder, fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  }
  std::map<std::string, std::string> filesOnDisk() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
      files[entry.path().filename()] = readFile(entry.path().filename());
    return files;
  }

 private:
  // Null for the read-only folder, which needs no disk of its own.
  std::unique_ptr<SmallDisk> disk_;
};

TEST_F(SaveFailure, EverySaveNamesTheCauseAndKeepsEveryFile) {
  struct Case {
    const char* what;
    Fault fault;
    std::string reason;
  };
  // The read-only folder comes first, so it is tested even where the disks cannot be mounted.
  const Case faults[] = {
      {"a read-only folder", Fault::ReadOnlyFolder,
       "you have no permission to write in its folder"},
      {"a full disk", Fault::FullDisk, "there is no space left on the disk"},
      {"a read-only disk", Fault::ReadOnlyDisk, "the disk it is on can only be read"},
  };
  // Each entry registers its answers before the click, because the boxes open during it. The
  // program is looked up at call time, as every round makes a new one.
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> saves = {
      {"Add Word",
       [&](const std::string& reason) {
         c().File1.clickFile("Animals.vlm");
         expectAddWord("EMU");
         expectWarning("Word list \"Animals.vlm\" could not be saved: " + reason +
                       ". The file keeps the words it held before.");
         c().Command1.click();
       }},
      {"New Word List",
       [&](const std::string& reason) {
         expectAreYouSure(Answer::Yes);
         expectListName("Birds");
         expectWarning("Word list \"Birds.vlm\" could not be created: " + reason + ".");
         c().Command4.click();
       }},
      {"a dropped text file",
       [&](const std::string& reason) {
         services.expectInput("Enter Name For List\n(from \"birds.txt\")", "New List", "Birds");
         expectWarning("Word list \"Birds.vlm\" could not be created: " + reason + ".");
         dialog().Form_DropFiles({(folder / "birds.txt").string()});
       }},
      {"the colours' OK",
       [&](const std::string& reason) {
         // The menu opens the colour form modally, so its OK click has to be registered
         // beforehand.
         services.whenModal([&](platform::Form&) { program->formfont->Command1.click(); });
         services.expectMessage(
             "The colors were not saved: the file \"color.cfg\" could not be written (" + reason +
                 ").\nThey are used only until the next word list starts.",
             "lumenquill", Buttons::Ok, Icon::Exclamation);
         program->form1->mnufontcolor.click();
       }},
      {"a high score",
       [&](const std::string& reason) {
         program->form1->lblscore.setCaption("20");
         services.expectInput("CONGRATULATIONS!  You Have A High Score\nEnter Your Name",
                              "lumenquill", "Ada");
         // Answering No keeps the game running after the failed save; undo() ends it.
         services.expectMessage(
             "Your high score could not be saved: the file \"scores.dat\" could not be written (" +
                 reason +
                 "), and the high-score table is unchanged.\nEnd the game without keeping your "
                 "score? Choose No to go back to the game and try Exit again.",
             "lumenquill", Buttons::YesNoDefaultNo, Icon::Exclamation, Answer::No);
         program->form1->mnuexit.click();
       }},
  };
  for (const Case& fault : faults) {
    for (const auto& [what, save] : saves) {
      SCOPED_TRACE(std::string(what) + " on " + fault.what);
      const auto before = prepare(fault.fault);
      if (!before) {
        // Clears up first, because GTEST_SKIP returns from the whole test at once.
        undo();
        GTEST_SKIP() << "no mount namespace of its own for " << fault.what << ": it needs root";
      }
      if (fault.fault == Fault::ReadOnlyFolder) {
        // Lives for the save alone; the checks and undo() come after its scope ends.
        const AsOrdinaryUser player;  // root may write in any folder
        ASSERT_TRUE(player.ok());
        save(fault.reason);
      } else {
        save(fault.reason);
      }
      // Checked in every round, so that a missing message is reported under this round's trace.
      services.verify();
      EXPECT_EQ(filesOnDisk(), *before);
      undo();
    }
  }
}

}  // namespace
