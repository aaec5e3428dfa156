/*
 * Exercises lists, buttons, sliders, toggles and text fields through the stage's own input calls,
 * so each touch takes the same way through the scene as a player's would. The list tests share a
 * grid whose buttons log every touch with their index; expected indices and offsets follow from
 * its geometry. Other tests collect what the change, touch and focus callbacks report and compare
 * the whole sequence, so a superfluous notice fails as well.
 */
#include "platform/StageFixture.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/Toggle.h"

namespace tovrane {
namespace {

using testing::ElementsAre;
using enum TouchPhase;
using WidgetTest = StageFixture;

/// Three columns of 100-unit buttons; three of the ten rows show.
class ListTest : public StageFixture {
protected:
    ListTest() {
        list.setPosition({0, 500});
        list.setColumns(3);
        fill(30);
    }
    // Also called while the list is scrolled or handling a touch. Item i sits in column i % 3 of
    // row i / 3, with row 0 at the top.
    void fill(int count) {
        list.clear();
        for (int i = 0; i < count; ++i) {
            auto& button = list.add<Button>();
            button.setSize({100, 100});
            button.onTouch([this, i](const Touch& touch) { touches.emplace_back(i, touch.phase); });
        }
    }

    ListView& list = scene().add<ListView>(Size{300, 300});
    std::vector<std::pair<int, TouchPhase>> touches;
};

TEST_F(ListTest, OnlyTheItemsInViewTakeTouches) {
    // The list covers y from 500 to 800, so 650 falls into row 1 and x = 150 into column 1: item
    // 4. At 490 row 3 would follow, but it is outside the view and must not react.
    tap({150, 650});
    tap({150, 490});
    EXPECT_THAT(touches, ElementsAre(std::pair(4, Began), std::pair(4, Ended)));

    list.scrollIntoView(*list.children()[17]);
    // Scrolls no further than needed: item 17, in row 5, comes from below and stops in the bottom
    // row, while item 3 comes from above and stops in the top row.
    EXPECT_THAT(list.children()[17]->worldPosition(), IsAt(250, 550));
    list.scrollIntoView(*list.children()[3]);
    EXPECT_THAT(list.children()[3]->worldPosition(), IsAt(50, 750));
}

TEST_F(ListTest, ADragCancelsThePressAndGlidesOn) {
    stage.touchBegan({50, 550});
    for (int step = 1; step <= 5; ++step) {
        stage.touchMoved({50, 550 + 15 * step});
        // Time must pass between the moves, or there would be no speed from which the glide could
        // start.
        wait(kFrame);
    }
    stage.touchEnded({50, 625});
    // The button sees the first small move; once the drag is taken for scrolling it gets
    // `Cancelled`, and neither the later moves nor the end.
    EXPECT_THAT(touches, ElementsAre(std::pair(6, Began), std::pair(6, Moved), std::pair(6, Cancelled)));
    // All 5 * 15 units count, including those moved before the list took over.
    EXPECT_EQ(list.scrollOffset(), 75);

    wait(3);
    EXPECT_GT(list.scrollOffset(), 200);
}

TEST_F(ListTest, ScrollingStopsAtTheEndsAndSurvivesARefill) {
    stage.wheel({50, 550}, -100);
    // Ten rows of 100 less the 300 in view leave 700 to scroll.
    EXPECT_EQ(list.scrollOffset(), 700);
    fill(30);
    EXPECT_EQ(list.scrollOffset(), 700);
    fill(10);
    // Ten items make four rows, so the kept offset is cut down to 400 - 300.
    EXPECT_EQ(list.scrollOffset(), 100);
    stage.wheel({50, 550}, 100);
    EXPECT_EQ(list.scrollOffset(), 0);
}

TEST_F(ListTest, ACellMayRebuildTheListUnderTheFinger) {
    // The handler destroys the very button that is being touched. The new button in its place has
    // a logging handler, so the empty `touches` shows that it inherits nothing of the running
    // touch, while the list still scrolls by the 40 units.
    list.children()[0]->onTouch([this](const Touch&) { fill(30); });
    stage.touchBegan({50, 750});
    stage.touchMoved({50, 790});
    stage.touchEnded({50, 790});
    EXPECT_TRUE(touches.empty());
    EXPECT_EQ(list.scrollOffset(), 40);
}

TEST_F(WidgetTest, ADisabledButtonSwallowsTouchesWithoutReacting) {
    scene().onTap([] { FAIL(); });
    auto& button = scene().add<Button>();
    button.setSize({100, 100});
    std::vector<TouchPhase> phases;
    button.onTouch([&](const Touch& touch) { phases.push_back(touch.phase); });

    stage.touchBegan({10, 10});
    // Disabling in the middle of a press turns its end into `Cancelled`. The later tap is
    // swallowed without a notice, and the scene behind must not get it either, hence the `FAIL`.
    button.setEnabled(false);
    stage.touchEnded({10, 10});
    tap({10, 10});

    EXPECT_THAT(phases, ElementsAre(Began, Cancelled));
    EXPECT_TRUE(button.gray());
}

TEST_F(WidgetTest, SlidersAndTogglesReportOnlyThePlayersChanges) {
    writePicture("track.png", 200, 10);
    writePicture("knob.png", 40, 40);
    std::vector<int> values;
    auto& slider = scene().add<Slider>("track.png", "track.png", "knob.png");
    slider.setPosition({200, 100});
    slider.onChange([&](int percent) { values.push_back(percent); });
    auto& toggle = scene().add<Toggle>("knob.png", "track.png");
    toggle.onChange([&](bool on) { values.push_back(on); });

    // Set by the program, so not reported; `setOn` below likewise.
    slider.setPercent(100);
    // Beyond the track, which spans x from 100 to 300, but still on the knob at its end. The value
    // stays at 100, so nothing is reported.
    stage.touchBegan({315, 100});
    // (150 - 100) / 200 is 25 percent; the height no longer matters once the slider is held. The
    // next move lies left of the track and is held at 0.
    stage.touchMoved({150, 300});
    stage.touchMoved({-50, 100});
    stage.touchEnded({-50, 100});
    toggle.setOn(false);
    tap({1, 1});

    EXPECT_THAT(values, ElementsAre(25, 0, 1));
}

TEST_F(WidgetTest, AFieldTakesComposedAndPastedTextWhileFocused) {
    std::vector<bool> focusNotices;
    stage.setTextFocusHook([&](std::optional<Rect> box) { focusNotices.push_back(box.has_value()); });
    auto& field = scene().add<TextField>(Size{200, 40});
    field.setMaxLength(4);

    // Nothing has the focus yet, so this text goes nowhere.
    stage.textInput("lost");
    tap({10, 10});
    stage.textInput("道");
    stage.textEditing("you");
    // While a composition is open, backspace belongs to the input method and must leave the
    // finished text alone.
    stage.backspace();
    EXPECT_EQ(field.text(), "道");
    // The composition is shown in a label of its own behind the text and is not part of `text()`.
    EXPECT_EQ(field.label().text() + field.find<Label>("composition").text(), "道you");
    // The line break and the invalid byte are dropped before the limit applies. The limit counts
    // characters, not bytes: 道友好a makes four, so 多 is cut off. Backspace likewise removes a whole
    // character.
    stage.textInput("友\n\xFF好a多");
    EXPECT_EQ(field.text(), "道友好a");
    stage.backspace();
    stage.backspace();
    EXPECT_EQ(field.text(), "道友");

    field.removeFromParent();
    // A removed field gives up the focus by the next frame, which sends the closing `false`.
    wait(kFrame);
    stage.textInput("lost");
    EXPECT_THAT(focusNotices, ElementsAre(true, false));
}

}  // namespace
}  // namespace tovrane
