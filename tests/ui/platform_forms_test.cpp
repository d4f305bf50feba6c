// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The forms' lifecycle and the rules of the Activate event.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "platform/canvas.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/graphic.h"
#include "scripted.h"

namespace {

// Records the lifecycle events of three small forms in one shared list and compares that list,
// order included, with what each test expects. Every TestForm writes its Load, Activate and Unload
// there, and some tests add their own marks between them to show when a call returns. Modal forms
// and message boxes are answered through ScriptedServices: the test registers the reaction first,
// then opens the form or box inside desktop.dispatch(). One test runs the form's own event loop
// instead.
struct Log {
  std::vector<std::string> events;
  void add(std::string e) { events.push_back(std::move(e)); }
};

struct TestControls {
  explicit TestControls(platform::Form& form) : Caption(form) {}
  platform::Label Caption;
};

class TestForm final : public platform::FormOf<TestControls> {
 public:
  // The log is kept by reference and has to outlive the form.
  TestForm(platform::Desktop& desktop, std::string name, Log& log)
      : FormOf(desktop, name), log_(log) {}
  std::function<void()> onActivate;

 protected:
  platform::WindowStyle style() const override {
    platform::WindowStyle s;
    s.caption = name();
    s.clientWidth = 1500;
    s.clientHeight = 1500;
    return s;
  }
  void Form_Load() override { log_.add(name() + ".Load"); }
  void Form_Activate() override {
    log_.add(name() + ".Activate");
    if (onActivate) onActivate();
  }
  void Form_Unload() override { log_.add(name() + ".Unload"); }

 private:
  Log& log_;
};

using Events = std::vector<std::string>;

// The log stands before the forms because they hold a reference to it. Constructing a form loads
// nothing, so a form leaves no events in the log until a test uses it.
class FormLifecycle : public testing::Test {
 protected:
  ScriptedServices services;
  platform::Desktop desktop{services, "lumenquill"};
  Log log;
  TestForm main{desktop, "Main", log};
  TestForm dialog{desktop, "Dialog", log};
  TestForm other{desktop, "Other", log};
};

TEST_F(FormLifecycle, FirstUseOfAControlLoadsTheFormHidden) {
  EXPECT_FALSE(main.loaded());
  // Reaching a control through the arrow is what loads the form; there is no Activate, since it is
  // not shown.
  main->Caption.setCaption("hello");
  EXPECT_TRUE(main.loaded());
  EXPECT_FALSE(main.visible());
  EXPECT_EQ(log.events, Events{"Main.Load"});
  main.hide();  // hiding keeps it loaded and every value
  // Had hide() unloaded the form, this access would load it afresh with an empty caption.
  EXPECT_EQ(main->Caption.caption(), "hello");
}

TEST_F(FormLifecycle, FirstShowLoadsThenActivates) {
  main.show();
  EXPECT_TRUE(main.visible());
  EXPECT_EQ(desktop.active(), &main);
  main.show();  // showing an open form only brings it to the front
  EXPECT_EQ(log.events, (Events{"Main.Load", "Main.Activate"}));
}

TEST_F(FormLifecycle, HidingAModalFormActivatesTheNextBeforeTheCallerResumes) {
  main.show();
  // Runs while the dialog is up, in place of the player's click. Main.Activate must fall between
  // the two marks, so it is raised inside the handler and not after showModal() returns.
  services.whenModal([&](platform::Form&) {
    log.add("OK clicked");
    dialog.hide();
    main.show();
    log.add("OK done");
  });
  desktop.dispatch([&] {
    dialog.showModal();
    log.add("caller resumes");
  });
  EXPECT_EQ(log.events, (Events{"Main.Load", "Main.Activate", "Dialog.Load", "Dialog.Activate",
                                "OK clicked", "Main.Activate", "OK done", "caller resumes"}));
}

TEST_F(FormLifecycle, MessageBoxClosingRaisesNoActivate) {
  main.show();
  services.expectMessage("Hello", "lumenquill");
  desktop.dispatch([&] { desktop.msgBox("Hello"); });
  main.show();
  // Main was the active form all along, so neither this nor the second show() counts as a change.
  desktop.userActivated(main);  // the window system reactivating the window after the box
  EXPECT_EQ(log.events, (Events{"Main.Load", "Main.Activate"}));
}

TEST_F(FormLifecycle, ASecondFormActivatedAndBack) {
  main.show();
  other.show();
  desktop.userActivated(main);
  desktop.userActivated(main);  // a return from another application: no change
  desktop.userActivated(other);
  EXPECT_EQ(log.events, (Events{"Main.Load", "Main.Activate", "Other.Load", "Other.Activate",
                                "Main.Activate", "Other.Activate"}));
}

TEST_F(FormLifecycle, NoOtherFormActivatesWhileAModalFormIsUp) {
  main.show();
  other.show();
  // Both activations are ignored while the dialog is up. Other was active before it, so Other, not
  // Main, gets the last Activate.
  services.whenModal([&](platform::Form&) {
    desktop.userActivated(main);
    desktop.userActivated(other);
    dialog.hide();
  });
  desktop.dispatch([&] { dialog.showModal(); });
  // Hiding the dialog activates the form active before it.
  EXPECT_EQ(log.events, (Events{"Main.Load", "Main.Activate", "Other.Load", "Other.Activate",
                                "Dialog.Load", "Dialog.Activate", "Other.Activate"}));
}

TEST_F(FormLifecycle, UnloadRunsUnloadAndTheNextLoadStartsAfresh) {
  main.show();
  other.show();
  other->Caption.setCaption("changed");
  other.unload();
  EXPECT_FALSE(other.loaded());
  EXPECT_EQ(desktop.active(), &main);
  EXPECT_EQ(other->Caption.caption(), "");  // loaded again, in its starting state
  EXPECT_EQ(log.events, (Events{"Main.Load", "Main.Activate", "Other.Load", "Other.Activate",
                                "Other.Unload", "Main.Activate", "Other.Load"}));
  EXPECT_FALSE(services.ended());
}

TEST_F(FormLifecycle, UnloadingTheLastVisibleFormEndsTheProgram) {
  main.show();
  main.unload();
  EXPECT_TRUE(services.ended());
  // Once ended, no handler runs any more.
  other.show();
  EXPECT_EQ(log.events, (Events{"Main.Load", "Main.Activate", "Main.Unload"}));
}

TEST_F(FormLifecycle, TheRealModalLoopReturnsWhenTheFormIsHidden) {
  main.show();
  QTimer::singleShot(0, [&] { dialog.hide(); });
  dialog.runEventLoopUntilHidden();  // not shown: returns at once
  dialog.show();
  // A zero timer fires once an event loop runs, so the dialog is hidden from inside the very loop
  // that has to notice it and return.
  QTimer::singleShot(0, [&] { dialog.hide(); });
  dialog.runEventLoopUntilHidden();
  EXPECT_FALSE(dialog.visible());
}

TEST_F(FormLifecycle, ClicksReachTheTopmostLabelUnderThePointer) {
  main.show();
  platform::Label& below = main->Caption;
  // In pixels this label covers 0 to 50 both ways and the next one 30 to 80, so (10, 10) lies in
  // the first alone and (40, 40) in both.
  below.move(0, 0, 750, 750);
  // Created after Caption on the same form, which puts it on top.
  platform::Label above(main);
  above.move(450, 450, 750, 750);
  std::vector<std::string> clicks;
  below.onClick = [&] { clicks.push_back("below"); };
  above.onClick = [&] { clicks.push_back("above"); };
  platform::Canvas& canvas = main.canvas();
  EXPECT_EQ(canvas.hit({10, 10}), &below);
  EXPECT_EQ(canvas.hit({40, 40}), &above);
  // A hidden label no longer takes the point, which falls through to the one beneath.
  above.setVisible(false);
  EXPECT_EQ(canvas.hit({40, 40}), &below);
}

}  // namespace
