/*
 * Simulated touches and waits drive buttons, tips and the confirmation window, and the tests read
 * back what a player would see. Callbacks append words to `log`, so one string shows which of them
 * ran, how often and in what order. Tip tests compare boxes in world coordinates, where y is a
 * box's bottom edge and grows upwards.
 */
#include "core/BaseScene.h"
#include "core/Globals.h"
#include "core/utility.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Stage.h"
#include "support/PlayTest.h"

namespace tovrane {
namespace {

TEST(Utility, FormatsAmountsAndTimes) {
    // Thousands are grouped from 1,000 up, past the range of 32 bits too, but negative amounts are
    // left ungrouped.
    const std::pair<double, const char*> amounts[] = {
        {0, "0"},        {999, "999"}, {1005, "1,005"}, {100000, "100,000"}, {2147483647000, "2,147,483,647,000"},
        {-1500, "-1500"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(utility::totalNum(amount), text);
    // 3725 s is 1 h, 2 min and 5 s. Hours do not roll over into days, so 360000 s gives 100.
    EXPECT_EQ(utility::format_time(3725), "01:02:05");
    EXPECT_EQ(utility::format_time(360000), "100:00:00");
}

class InterfaceTest : public PlayTest {
protected:
    Node& addHoldButton() {
        Node& button = BaseScene::running().add();
        button.setName("hold");
        button.setSize({100, 100});
        utility::setButtonClickEvent(
            button, [this] { log += "click "; },
            {.longFunc = [this] { log += "long "; }, .cancelFunc = [this] { log += "cancel "; }});
        return button;
    }

    std::string log;
};

TEST_F(InterfaceTest, AButtonTellsATapFromALongPressAndFromSlidingOff) {
    const Node& button = addHoldButton();
    play->tap("hold");
    // The wait gives a long press wrongly left running by the tap time to show itself in the log.
    play->wait(1);
    EXPECT_EQ(log, "click ");

    play->press("hold");
    EXPECT_FLOAT_EQ(button.scale().x, 1.2F);
    play->wait(2);
    play->release();
    // Holding on for two seconds reports one long press, and letting go still counts as a click.
    EXPECT_EQ(log, "click long click ");

    play->press("hold");
    // Sliding off before the long press is due cancels it, and the release then adds no click.
    play->dragTo({400, 400});
    play->release();
    EXPECT_EQ(log, "click long click cancel ");
    EXPECT_FLOAT_EQ(button.scale().x, 1);
}

TEST_F(InterfaceTest, ALongPressEndsWithItsButton) {
    Node& button = addHoldButton();
    play->press("hold");
    // The button goes while the finger is still down, so neither the long press nor a cancel may
    // be reported.
    button.removeFromParent();
    play->wait(1);
    EXPECT_EQ(log, "");
}

TEST_F(InterfaceTest, ANewTipPushesTheOlderOnesUpAndEachLivesThreeSeconds) {
    const auto& tips = BaseScene::running().tipLayer().children();
    showTip("一");
    play->wait(1);
    showTip("二");
    const float base = screenCenter().y + 200;
    // The newest tip hangs from the base line and the older one stands on it, so the two touch
    // without overlapping.
    EXPECT_FLOAT_EQ(tips.at(1)->worldBox().top(), base);
    EXPECT_FLOAT_EQ(tips.at(0)->worldBox().y, base);

    // The first tip is now 3.1 s old and gone, while the second is 2.1 s old and stays.
    play->wait(2.1);
    ASSERT_EQ(tips.size(), 1);
    EXPECT_FLOAT_EQ(tips.at(0)->worldBox().top(), base);
}

TEST_F(InterfaceTest, ATipAskedForInTheFrameThatRemovesAnOlderOneStandsAlone) {
    const auto& tips = BaseScene::running().tipLayer().children();
    showTip("一");
    // Started after the tip's own life, so that in the frame that ends both, the tip has left its layer, though it
    // lives on until the frame is over, when the second is asked for. A loss that shows its bonus does this.
    BaseScene::running().run(act::sequence({act::delay(3), act::call([] { showTip("二"); })}));
    play->frame(3.5);
    ASSERT_EQ(tips.size(), 1);
    EXPECT_FLOAT_EQ(tips.at(0)->worldBox().top(), screenCenter().y + 200);
}

TEST_F(InterfaceTest, ABurstOfTipsStaysOnAShortScreenInItsOrder) {
    options.size = Size{640, 960};
    restart();
    const auto& tips = BaseScene::running().tipLayer().children();
    for (int shown = 1; shown <= 60; ++shown) {
        showTip("获得4级装备【狮鹫纹盾】");
        // Placement is looked at after 11 tips and again after all 60. The oldest must stay below
        // the top edge and the newest above the bottom.
        if (shown != 11 && shown != 60) continue;
        EXPECT_LE(tips.front()->worldBox().top(), screenSize().height) << shown;
        EXPECT_GE(tips.back()->worldBox().y, 0) << shown;
        for (std::size_t i = 1; i < tips.size(); ++i)
            EXPECT_FLOAT_EQ(tips[i - 1]->worldBox().y, tips[i]->worldBox().top());
    }
}

TEST_F(InterfaceTest, AConfirmationRunsItsActionOnlyWhenConfirmed) {
    mUIManager->showCommonTip([this] { log += "first "; });
    // Going back must drop the first action for good, so that confirming the second window does
    // not run it too.
    play->tap("btn_back");
    // The last argument leaves the window without a back button, and the empty title must replace
    // the one shown before.
    mUIManager->showCommonTip([this] { log += "second "; }, "", "挑战成功", true);
    EXPECT_EQ(play->text("lbl_title"), "");
    EXPECT_FALSE(play->visible("btn_back"));
    play->tap("btn_ok");
    EXPECT_EQ(log, "second ");
    EXPECT_FALSE(play->visible("lbl_content"));
}

TEST_F(InterfaceTest, AFailingTouchReachesTheErrorHookAndTheGameGoesOn) {
    addHoldButton().onTap([] { throw Failure("a row is missing"); });
    // In the tests the failure comes out of `tap` itself. Reaching the hub afterwards shows that
    // it left the game usable.
    EXPECT_THROW(play->tap("hold"), Failure);
    play->hub();
    EXPECT_TRUE(play->visible("btn_battle"));
}

}  // namespace
}  // namespace tovrane
