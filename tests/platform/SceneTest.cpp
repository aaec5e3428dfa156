/*
 * Checks nodes, timers, touches, actions, shared resources and label layout by driving a stage by
 * hand. Nothing moves by itself: a test builds nodes in the running scene, advances time with
 * `wait` or a single `stage.update`, sends touches, and then reads positions, logs or sizes.
 * Errors thrown inside callbacks land in the fixture's `errors` and unknown files in `missing`. A
 * test that provokes an error must empty `errors` with `std::exchange`, because the fixture fails
 * on whatever is left there.
 */
#include "platform/StageFixture.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Label.h"
#include "platform/scene/ProgressBar.h"

namespace tovrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SceneTest = StageFixture;
using ActionTest = StageFixture;
using ResourcesTest = StageFixture;
using LabelTest = StageFixture;

TEST_F(SceneTest, PointsConvertThroughAnchorsScaleAndRotation) {
    Node& parent = scene().add();
    parent.setSize({100, 50});
    parent.setAnchor(kAnchorCenter);
    parent.setPosition({300, 400});
    parent.setScale(2);
    parent.setRotation(90);
    Node& child = parent.add();
    child.setPosition({100, 25});

    // The child lies (50, 0) from the parent's centre (50, 25). Scale 2 makes that (100, 0), and
    // 90 degrees clockwise with y pointing up makes it (0, -100), so (300, 400) becomes (300,
    // 300). `toLocal` runs the same steps backwards.
    EXPECT_THAT(child.worldPosition(), IsAt(300, 300));
    EXPECT_THAT(parent.toLocal({300, 300}), IsAt(100, 25));
    child.centerOnScreen();
    EXPECT_THAT(child.worldPosition(), IsAt(375, 667));
}

TEST_F(SceneTest, AHandlerMayRemoveItsOwnPanelAndGoOn) {
    Node& panel = scene().add();
    Node& button = panel.add();
    button.setSize({100, 100});
    const auto weak = panel.weakSelf();
    int calls = 0;
    const auto late = panel.whileAlive([&] { ++calls; });
    // The parts of `calls` tell the events apart: 10 for the panel giving up what it keeps, 1 for
    // each time `late` still finds the panel alive.
    panel.keep(Subscription([&] { calls += 10; }));
    button.onTap([&] {
        panel.removeFromParent();
        // Replaces the handler that is running at this moment; its captures must stay valid, since
        // `late` is still used on the next line.
        button.onTap([] {});
        late();
    });

    tap({50, 50});
    late();

    // 11 means that the panel outlived its handler, so the inner `late` counted, and was gone
    // after the tap, so the outer one did not.
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(weak.lock());
}

TEST_F(SceneTest, AWeakReferenceTakenInAConstructorWorksLater) {
    struct Panel : Node {
        // Runs while the node is still being constructed, before a shared pointer owns it. A plain
        // `weak_from_this` would be empty at this point, so `weakSelf` has to work without an
        // owner.
        WeakNode<Panel> self = weakSelf<Panel>();
    };
    auto& panel = scene().add<Panel>();
    EXPECT_EQ(panel.self.lock().get(), &panel);
}

TEST_F(SceneTest, AReplacedSceneFinishesItsFrameAndThenFallsSilent) {
    const auto next = std::make_shared<Scene>();
    std::vector<std::string> log;
    next->after(0, [&] { log.push_back("next"); });
    scene().everyFrame([&](double) {
        // Called from inside the old scene's own frame, so the swap has to wait until that frame
        // is over. Although three frames pass, "old" appears once, because the replaced scene gets
        // no further frames.
        stage.replaceScene(next);
        log.push_back(stage.runningScene() == next.get() ? "too early" : "old");
    });

    wait(3 * kFrame);

    EXPECT_THAT(log, ElementsAre("old", "next"));
}

TEST_F(SceneTest, TimersKeepTimeAndStopWithTheirHandles) {
    int ticks = 0, once = 0;
    Timer ticking = stage.scheduler().every(0.05, [&] {
        // Cancels from within its own callback. The single 5 second update below has room for 100
        // ticks, so the count stays at 12 only if the catch-up loop notices the cancelled handle.
        if (++ticks == 12) ticking.cancel();
    });
    {
        // The handle dies at the end of this block, long before 0.1 s, and takes its callback with
        // it. `afterDetached` below has no handle to keep.
        const Timer dropped = stage.scheduler().after(0.1, [] { FAIL(); });
    }
    stage.scheduler().afterDetached(0, [&] {
        ++once;
        throw Failure("broken");
    });

    wait(0.5);
    // 0.5 s at one tick per 0.05 s.
    EXPECT_EQ(ticks, 10);
    stage.update(5);
    EXPECT_EQ(ticks, 12);
    EXPECT_EQ(once, 1);
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("broken"));
}

TEST_F(SceneTest, TouchesGoFrontToBackUntilSwallowed) {
    std::string log;
    const auto addBox = [&](char name) -> Node& {
        Node& node = scene().add();
        node.setSize({100, 100});
        // Logs the box name and the number of the phase, so "c0" is a touch beginning on c and
        // "c2" one ending there.
        node.onTouch([&log, name](const Touch& touch) { log += name + std::to_string(static_cast<int>(touch.phase)); });
        return node;
    };
    addBox('a');
    addBox('b');
    addBox('c').setSwallowsTouches(false);
    addBox('d').hide();
    addBox('e').setZ(-1);

    tap({50, 50});
    // Later siblings are in front. The hidden d is passed over, c lets the touch through, and b
    // swallows it before it reaches a, or e with its lower z.
    EXPECT_EQ(std::exchange(log, ""), "c0b0c2b2");

    stage.touchBegan({50, 50});
    // Released outside the 100-unit boxes: those that took the beginning get phase 3 in place of
    // 2, so no press is left open.
    stage.touchEnded({150, 50});
    EXPECT_EQ(std::exchange(log, ""), "c0b0c3b3");

    // No size is set on this node, yet as a modal one it keeps the tap from all the boxes behind
    // it.
    scene().add().setModal(true);
    tap({50, 50});
    EXPECT_EQ(log, "");
}

TEST_F(ActionTest, StepsCarryTheirLeftoverTimeAndMovesAddUp) {
    Node& node = scene().add();
    node.run(act::sequence({act::delay(0.25), act::together({act::moveBy(1, {100, 0}), act::fadeOut(0.5)}),
                            act::repeat(2, act::moveBy(0.5, {5, 0}))}));
    node.run(act::moveBy(0.75, {0, 30}, Ease::ElasticOut));

    // The delay uses 0.25 s of this step and hands on 0.5 s: half of the 100-unit move and the
    // whole fade. The second action moves y at the same time, and its elastic curve ends on
    // exactly 30.
    stage.update(0.75);
    EXPECT_THAT(node.position(), IsAt(50, 30));
    EXPECT_EQ(node.opacity(), 0);
    // 2.25 s in total is 0.25 + 1 + 2 * 0.5, so this one step has to cross from the group into
    // both repeats without losing time: x is 100 + 5 + 5.
    stage.update(1.5);
    EXPECT_THAT(node.position(), IsAt(110, 30));
    EXPECT_FALSE(node.hasActions());
}

TEST_F(ActionTest, ActionsWaitForTheSceneAndEndWithoutTheirLastStep) {
    const auto node = std::make_shared<Node>();
    int rounds = 0;
    // An instant action repeated for ever must give way after one round per update, or the first
    // update would not return.
    node->run(act::forever(act::call([&] { ++rounds; })));
    node->run(act::sequence({act::delay(0.5), act::removeSelf(), act::call([] { FAIL(); })}));
    wait(1);
    EXPECT_EQ(rounds, 0);

    scene().addChild(node);
    wait(1);
    EXPECT_EQ(node->parent(), nullptr);
    scene().addChild(node);
    wait(1);
    // The delay ends with the 30th frame, and leaving the scene drops the node's actions for good.
    // Adding the node again therefore neither resumes the counting nor reaches the `FAIL` behind
    // `removeSelf`.
    EXPECT_EQ(rounds, 30);
}

TEST_F(ActionTest, AFailingActionIsReportedOnce) {
    // A plain node has no progress to change, so this action fails. It must be dropped after the
    // first report, as 30 frames follow.
    scene().add().run(act::progressTo(1, 50));
    auto& bar = scene().add<ProgressBar>();
    bar.run(act::progressTo(1, 50));
    wait(0.5);
    // Halfway to 50 in half the time, starting from a full bar at 100.
    EXPECT_NEAR(bar.percent(), 75, 1e-6);
    EXPECT_EQ(std::exchange(errors, {}).size(), 1U);
}

TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
    const struct {
        Ease ease;
        double t, expected;
    } cases[] = {{Ease::ExponentialIn, 0.5, 0.03125},  {Ease::ExponentialOut, 0.5, 0.96875},
                 {Ease::ElasticIn, 0.9, -0.25},        {Ease::ElasticOut, 0.1, 1.25},
                 {Ease::BackOut, 0.5, 1.0876975},      {Ease::BounceOut, 0.2, 0.3025},
                 {Ease::BounceOut, 0.5, 0.765625},     {Ease::BounceOut, 0.8, 0.94},
                 {Ease::BounceInOut, 0.25, 0.1171875}, {Ease::BounceInOut, 0.75, 0.8828125}};
    for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(eased(ease, t), expected, 1e-6) << static_cast<int>(ease);
}

TEST_F(ResourcesTest, ASheetLoadsInTheBackgroundAndItsAnimationIsShared) {
    writePicture("fire.png", 30, 10);
    writeFile("fire.plist", R"(<plist><dict><key>frames</key><dict>
        <key>fire1.png</key><dict><key>frame</key><string>{{0,0},{10,10}}</string></dict>
        <key>fire2.png</key><dict><key>frame</key><string>{{10,0},{20,10}}</string></dict></dict></dict></plist>)");
    Resources& resources = stage.resources();
    std::string done;
    resources.loadSheetInBackground("fire", [&] { done += "fire "; });
    resources.loadSheetInBackground("ice", [&] { done += "ice"; });
    resources.finishLoading();
    // The callback also runs for a sheet that does not exist; code waiting for it would otherwise
    // hang. The absence itself is reported through `missing`.
    EXPECT_EQ(done, "fire ice");
    EXPECT_THAT(missing, ElementsAre("ice.plist"));

    resources.addAnimation("fire", resources.makeAnimation("fire%d.png", 2, 5));
    // Changes the stored animation through the returned reference, so the sprite, which names it
    // only afterwards, shows its second picture after 1 s: not yet at 0.9 s, but at 1.1 s.
    resources.animation("fire").secondsPerFrame = 1;
    auto& sprite = scene().add<Sprite>();
    sprite.run(act::animate("fire"));
    wait(0.9);
    EXPECT_EQ(sprite.size().width, 10);
    wait(0.2);
    EXPECT_EQ(sprite.picture().region, Rect(10, 0, 20, 10));
}

TEST_F(ResourcesTest, WhatIsNoPictureIsMissing) {
    writeFile("notes.png", "not a picture");
    EXPECT_FALSE(stage.resources().hasPicture("notes.png"));
    // An existing file that cannot be read as a picture is not reported as missing. A name that
    // climbs out of the resource folder is, and the sprite then stays empty.
    EXPECT_THAT(missing, IsEmpty());
    EXPECT_TRUE(scene().add<Sprite>("../secret.png").size().empty());
    EXPECT_THAT(missing, ElementsAre("../secret.png"));
}

TEST_F(LabelTest, TextIsMeasuredWrappedAndShrunk) {
    auto& label = scene().add<Label>("天地玄黄\n宇宙", 20);
    // Four full-width glyphs of 20 units by two lines of 25.
    EXPECT_EQ(label.size(), Size(80, 50));
    label.setMaxWidth(40);
    // A maximum width shrinks the whole text in proportion, here by half, and keeps its line
    // breaks; 0 lifts the limit again.
    EXPECT_EQ(label.size(), Size(40, 25));

    label.setMaxWidth(0);
    label.setWrapWidth(60);
    // Three glyphs of 20 fit in 60. A full-width comma may not begin a line, so it pulls 玄 down
    // with it: 天地, 玄，宇, 宙. Empty lines count, also the one after a final newline. A word too long
    // for a line is broken, and a cut-off UTF-8 sequence must not upset the layout.
    const std::pair<const char*, int> cases[] = {
        {"", 1},           {"天地玄", 1},        {"天地玄黄宇宙", 2}, {"天地玄，宇宙", 3},
        {"天\n\n地\n", 4}, {"one three two", 3}, {"\xE5\xA4", 1},     {"00000000000", 3}};
    for (const auto& [text, lines] : cases) {
        label.setText(text);
        // The width stays at the wrap width however short the text is, and even empty text is one
        // line high.
        EXPECT_EQ(label.size(), Size(60, 25 * lines)) << text;
    }
}

}  // namespace
}  // namespace tovrane
