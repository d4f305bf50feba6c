// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Help, Contents and Help, About on the main window, and the help viewer with the help file.
#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <set>

#include "../install/drawnfaces.h"
#include "fixture.h"
#include "platform/helpviewer.h"
#include "platform/twips.h"

namespace {

using platform::Buttons;
using platform::Icon;

// Counts the deals from construction on, so that a test can claim nothing was dealt. The tests set
// the deal flag in Label4 by hand, run a Help command that must clear it, then leave the main
// window and come back, because it is on activation that a flag still set would deal.
class HelpMenu : public WindowTest {
 protected:
  HelpMenu() { countDeals(); }
  // Away to another window of the game and back: the main window becomes active again, and
  // would deal were its deal flag still set.
  void returnToTheMainWindow() {
    // Both asserts prove that the activation really moved away and back. Without them a window
    // that never became active again would also leave the deal count at 0, and the tests would
    // pass for nothing.
    program->formscore.show();
    ASSERT_EQ(program->desktop.active(), &program->formscore);
    program->formscore->Command1.click();
    ASSERT_EQ(program->desktop.active(), &program->form1);
  }
};

TEST_F(HelpMenu, ContentsOpensTheHelpFileBesideTheExecutable) {
  struct Case {
    std::string folder, path;
  };
  // The separator is always added, also after the root folder.
  const Case cases[] = {{"/opt/vellumora", "/opt/vellumora/Help.Hlp"}, {"/", "//Help.Hlp"}};
  program->start();
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    // The folder changes while the program is already running, so the second case passes only if
    // the path is put together at each click and not once at start-up.
    services.executable = c.folder;
    program->form1->Label4.setCaption("True");
    program->form1->mnucontents.click();
    EXPECT_EQ(program->form1->Label4.caption(), "False");
    expected.push_back(c.path);
    returnToTheMainWindow();
  }
  // Command and data are checked by the scripted viewer: contents, 100.
  EXPECT_EQ(services.helpPaths(), expected);
  EXPECT_TRUE(services.modalForms().empty());
  EXPECT_EQ(dealCounter.deals, 0);  // nothing dealt
  // A cell shows "X" until the first deal, so this checks the board itself beside the counter.
  EXPECT_EQ(program->form1->Label1(0).caption(), "X");
}

TEST_F(HelpMenu, AboutShowsTitleCreditAndVersion) {
  program->start();
  program->form1->Label4.setCaption("True");
  // The message has to be scripted before the click, since the box is asked for and answered
  // within it.
  services.expectMessage("Vellumora\nA word-search game by the Vellumora team\nVersion 1.00",
                         "lumenquill", Buttons::Ok, Icon::None);
  program->form1->mnuabout.click();
  EXPECT_EQ(program->form1->Label4.caption(), "False");
  returnToTheMainWindow();
  EXPECT_EQ(dealCounter.deals, 0);  // nothing dealt
  EXPECT_EQ(program->form1->Label1(0).caption(), "X");
}

// The help file as the build puts it beside the executable.
const std::string kHelpFile = std::string(VELLUMORA_DATA) + "/../Help.Hlp";

// Reads the whole help file as UTF-8. A file that does not open is reported with EXPECT, as ASSERT
// cannot be used in a function that returns a value; the caller then gets an empty text and stops
// at its check for links.
QString helpSource() {
  QFile in(QString::fromStdString(kHelpFile));
  EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << kHelpFile;
  return QString::fromUtf8(in.readAll());
}

TEST(HelpFile, EveryLinkLeadsToATopic) {
  const QString html = helpSource();
  std::set<QString> anchors, links;
  // An anchor needs at least one character in its name, while the pattern for links below also
  // takes an empty href, so that an empty link is collected and fails the test for '#'.
  for (const auto& m : QRegularExpression(R"re(<a name="([^"]+)")re").globalMatch(html))
    anchors.insert(m.captured(1));
  for (const auto& m : QRegularExpression(R"re(<a href="([^"]*)")re").globalMatch(html))
    links.insert(m.captured(1));
  ASSERT_FALSE(links.empty());
  for (const QString& link : links) {
    // mid(1) drops the '#', so a link "#sound" needs an anchor named "sound". A link elsewhere
    // ends the test, but links without a topic are all listed in one run.
    ASSERT_TRUE(link.startsWith('#')) << link.toStdString() << " leaves the help file";
    EXPECT_TRUE(anchors.count(link.mid(1))) << link.toStdString() << " has no topic";
  }
}

TEST(HelpFile, TheViewerShowsItWithItsTitleAndEveryMenuEntry) {
  platform::HelpViewer viewer;
  viewer.open(kHelpFile);
  QTextBrowser* window = viewer.window();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle().toStdString(), "Vellumora Help");
  const QString text = window->toPlainText();
  for (const char* entry :
       {"Word Lists", "High Scores", "Exit",       "Shapes",       "Sound",
        "Direction",  "Font Color",  "Back Color", "Level 1",      "Level 2",
        "Level 3",    "Level 4",     "Contents",   "About",        "New Word List",
        "Add Word",   "Edit Word?",  "Hide Word",  "Choose Color", "Set Default"})
    EXPECT_TRUE(text.contains(QLatin1String(entry))) << entry;
}

// A screen reader reads the page a line at a time: a key in a table cell of its own would be
// read apart from what it does, so every key starts the line that says what it does.
TEST(HelpFile, EveryKeyIsReadInTheLineThatSaysWhatItDoes) {
  platform::HelpViewer viewer;
  viewer.open(kHelpFile);
  QTextDocument* page = viewer.window()->document();
  for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
    EXPECT_EQ(QTextCursor(block).currentTable(), nullptr) << block.text().toStdString();
  std::set<QString> starts;
  for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
    starts.insert(block.text().section(QLatin1Char(':'), 0, 0));
  for (const char* key : {"F2", "A letter key", "Shift and a letter key", "Tab", "Space or Enter",
                          "Enter in the box for your own word", "Arrow keys", "Word Lists",
                          "Direction", "scores.dat"})
    EXPECT_TRUE(starts.count(QLatin1String(key))) << key;
  const QString text = page->toPlainText();
  for (const char* line : {"Keypad 8 (Orca+I on a laptop layout)", "Playing a word by ear"})
    EXPECT_TRUE(text.contains(QLatin1String(line))) << line;
}

TEST(HelpFile, AMissingFileGetsTheViewersOwnMessage) {
  platform::HelpViewer viewer;
  viewer.open("/no/such/folder/Help.Hlp");
  EXPECT_TRUE(viewer.window()->isVisible());
  const QString text = viewer.window()->toPlainText();
  EXPECT_TRUE(text.contains(QLatin1String("not found"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QLatin1String("/no/such/folder/Help.Hlp")));
}

TEST(HelpFile, EveryTextOfAPageIsInTheFormsFace) {
  // The sets are compared for equality: a second face in the page fails, and so does a page for
  // which no face is reported at all.
  const std::set<std::string> forms{platform::standardFont().family().toStdString()};
  for (const std::string& path : {kHelpFile, std::string("/no/such/folder/Help.Hlp")}) {
    platform::HelpViewer viewer;
    viewer.open(path);
    std::set<std::string> drawn;
    for (const QString& face : drawnFaces(*viewer.window()->document()))
      drawn.insert(face.toStdString());
    EXPECT_EQ(drawn, forms) << path;
  }
}

}  // namespace
