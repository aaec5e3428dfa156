/*
 * Scripts built from small players are run by hand, one manager update at a time, and leave a
 * trace in `log`. A note adds its letter when it starts and `playOut` adds a dot after each
 * update, so the expected string shows in which update each player started and how many the script
 * took. The later tests use real nodes to see what players leave behind, and what happens when a
 * node goes first.
 */
#include "core/BaseScene.h"
#include "core/animate/AnimateManager.h"
#include "core/animate/LeafPlayers.h"
#include "platform/scene/Sprite.h"
#include "support/PlayTest.h"

namespace tovrane {
namespace {

class AnimateTest : public PlayTest {
protected:
    PlayerPtr note(char mark) {
        return make<CallbackPlayer>([this, mark] { log += mark; });
    }

    /// Updates until the manager has dropped its players, noting each update with a dot.
    void playOut() {
        play->until(
            [this] {
                // The manager belongs to the fixture, so the condition itself has to update it.
                manager.update(Driver::kFrameSeconds);
                log += '.';
                return manager.getPlayer("battle") == nullptr;
            },
            "the script to end");
    }

    AnimateManager manager;
    std::string log;
};

TEST_F(AnimateTest, ASequenceStartsOneChildAFrameAndASpawnAllAtOnce) {
    manager.addPlayer("battle", inSequence({note('a'), together({note('b'), note('c')}), note('d')}));
    playOut();
    // Update one starts a, update two starts b and c together, update three starts nothing and
    // update four starts d. Three more pass before the script is dropped.
    EXPECT_EQ(log, "a.bc..d....");
}

TEST_F(AnimateTest, ASpawnBoundsTheStartsOfOneFrame) {
    const auto spawn = together({});
    for (int i = 0; i < 700; ++i) spawn->addPlayer(note('x'));
    manager.addPlayer("battle", spawn);
    playOut();
    // One update starts at most 600 children, so the other 100 wait for the second, and the third
    // ends the script.
    EXPECT_EQ(log, std::string(600, 'x') + "." + std::string(100, 'x') + "..");
}

TEST_F(AnimateTest, ACallbackMayReplaceEveryPlayer) {
    // The callback removes the very player that is running it, along with its siblings. So a, b
    // and c are never heard, and the new player starts in the next update.
    const auto startOver = make<CallbackPlayer>([this] {
        manager.removeAll();
        manager.addPlayer("battle", note('n'));
    });
    manager.addPlayer("battle", inSequence({together({startOver, note('a')}), note('b')}));
    manager.addPlayer("battle", note('c'));
    playOut();
    EXPECT_EQ(log, ".n..");
}

TEST_F(AnimateTest, LeavesRunOnTheirNodeAndLeaveNothingBehind) {
    Node& frame = BaseScene::running().add();
    Sprite& picture = frame.add<Sprite>("ui/coin.png");
    using Key = CharaAnimatePlayer::Key;
    manager.addPlayer(
        "battle",
        inSequence({
            make<PropPlayer>()->setProp(picture, PropPlayer::Key::alpha, 0),
            make<CharaAnimatePlayer>()->setPlayData(picture, 0.5, Key::moveX, 40, CharaAnimatePlayer::Also::fadeIn),
            make<ColorPlayer>()->setPlayData(picture, "ui/coin.png", 0.75, {255, 0, 0}),
            make<DelayPlayer>()->setDelayTime(0.5),
        }));
    playOut();
    EXPECT_NEAR(picture.position().x, 40, 0.01);
    EXPECT_EQ(picture.opacity(), 255);
    EXPECT_EQ(frame.children().size(), 1);
    // No note is played here, so the log holds dots alone and its length counts the updates.
    EXPECT_NEAR(static_cast<double>(log.size()), 2 / Driver::kFrameSeconds, 8);
}

TEST_F(AnimateTest, APlayerWhoseNodeIsGoneHoldsUpNoOther) {
    Node& doomed = BaseScene::running().add();
    manager.addPlayer("old", inSequence({make<BounceOutPlayer>()->setPlayData(doomed, 0.1, 5), note('a')}));
    doomed.removeFromParent();
    // A removed node lives until its frame is over, so a frame must pass before it is really gone.
    // The a after it is never heard.
    play->frame();
    manager.addPlayer("battle", note('b'));
    playOut();
    EXPECT_EQ(log, "b..");
}

TEST_F(AnimateTest, AFlashOfAPictureRemovedInThatFrameAddsNothing) {
    Sprite& picture = BaseScene::running().add<Sprite>("ui/coin.png");
    manager.addPlayer("battle", make<ColorPlayer>()->setPlayData(picture, "ui/coin.png", 0.75, {255, 0, 0}));
    // Still alive until the frame is over, but with no parent.
    picture.removeFromParent();
    manager.update(Driver::kFrameSeconds);
    EXPECT_EQ(picture.parent(), nullptr);
}

}  // namespace
}  // namespace tovrane
