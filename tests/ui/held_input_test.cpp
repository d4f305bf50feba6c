// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Clicks and keys the player makes while the click sound plays wait until it has ended, and are
// then handled in the order they were made. They come through the window system's queue here, as
// the player's do: key events sent straight to a widget would never wait in it.
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "game_play.h"
#include "platform/canvas.h"
#include "platform/sound.h"

namespace {

constexpr std::int32_t kGreen = 0x0000FF00;

// An audio output whose sound lasts a number of turns of the wait's event loop, so that anything
// the wait lets through has been handled by the time it ends. At its first turn it runs
// `player`, once.
class TurnsOutput final : public platform::SoundOutput {
 public:
  std::function<void()> player;

  bool start(const wavefile::Format&, const char*, std::size_t) override {
    turns_ = 0;
    return true;
  }
  std::int64_t playedUs() override {
    if (player) std::exchange(player, {})();
    return ++turns_ >= kTurns ? std::int64_t{1} << 40 : 0;
  }
  bool running() override { return true; }
  void stop() override {}

 private:
  static constexpr int kTurns = 20;
  int turns_ = 0;
};

class HeldInput : public play::PlayTest {
 protected:
  HeldInput() {
    useValues(play::manyDeals(2));
    copyData("click.wav");
    // The game's own wait, on an output that plays nothing.
    services.duringSound = [this] {
      platform::playWaveAndWait(
          "click.wav", [this] { return &output; }, [] {});
    };
  }

  QWindow* window() { return form().window()->windowHandle(); }
  void key(int k, const QString& text = {}) {
    using Queue = QWindowSystemInterface;
    Queue::handleKeyEvent<Queue::AsynchronousDelivery>(window(), QEvent::KeyPress, k,
                                                       Qt::NoModifier, text);
    Queue::handleKeyEvent<Queue::AsynchronousDelivery>(window(), QEvent::KeyRelease, k,
                                                       Qt::NoModifier, text);
  }
  void click(int cell) {
    using Queue = QWindowSystemInterface;
    platform::Canvas& canvas = form().canvas();
    const QPointF at = canvas.mapTo(form().window(), form()->Label1.cellBounds(cell).center());
    const QPointF global = window()->mapToGlobal(at);
    Queue::handleMouseEvent<Queue::AsynchronousDelivery>(window(), at, global, Qt::LeftButton,
                                                         Qt::LeftButton, QEvent::MouseButtonPress);
    Queue::handleMouseEvent<Queue::AsynchronousDelivery>(
        window(), at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
  }

  TurnsOutput output;
};

TEST_F(HeldInput, KeysAndClicksMadeWhileTheSoundPlaysAreHandledAfterItInTheirOrder) {
  play::startList(*program, {"bison"});
  form().window()->activateWindow();
  form().canvas().setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(form().canvas().hasFocus());

  const std::vector<int> cells = play::unfound(form());
  ASSERT_EQ(cells.size(), 5u);
  // While the first letter's sound plays the player walks the cursor to the second letter and
  // takes it with Space, then clicks the third.
  output.player = [&] {
    const int rows = board::rowOf(cells[1]) - board::rowOf(cells[0]);
    const int columns = board::columnOf(cells[1]) - board::columnOf(cells[0]);
    for (int r = 0; r < std::abs(rows); ++r) key(rows > 0 ? Qt::Key_Down : Qt::Key_Up);
    for (int c = 0; c < std::abs(columns); ++c) key(columns > 0 ? Qt::Key_Right : Qt::Key_Left);
    key(Qt::Key_Space, QStringLiteral(" "));
    click(cells[2]);
  };
  form()->Label1(cells[0]).click();
  EXPECT_FALSE(output.player) << "the player's input came while the sound played";
  // Nothing of it has been handled yet.
  EXPECT_EQ(form()->Label1.cursor(), cells[0]);
  EXPECT_EQ(form()->wordlength.caption(), "4");
  EXPECT_EQ(services.sounds().size(), 1u);

  // Then all of it, in order: had the click gone first, the keys would have walked from the third
  // letter and taken another cell.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form()->Label1(cells[2]).foreColour() == kGreen; }));
  EXPECT_EQ(form()->Label1(cells[1]).foreColour(), kGreen);
  EXPECT_EQ(form()->wordlength.caption(), "2");
  EXPECT_EQ(services.sounds().size(), 3u);
  EXPECT_EQ(form()->Label1.cursor(), cells[2]);
}

}  // namespace
