/*
 * Runs single duel steps through `Battle::script` without fighting a battle, and checks what each
 * leaves on the two fighters: number, sound, gauge, tint and cleared effects. A table holds one
 * row per kind of event with the monster acting. Its script is played to the end on fresh frames,
 * and the outcome is compared with the row.
 */
#include "core/BaseScene.h"
#include "core/Globals.h"
#include "core/animate/AnimateManager.h"
#include "screens/battle/Battle.h"
#include "screens/battle/FighterFrames.h"
#include "support/PlayTest.h"

namespace tovrane {
namespace {

using DuelScriptTest = PlayTest;

TEST_F(DuelScriptTest, EachStepShowsOnTheRightFighter) {
    using Step = DuelStep;
    // The step carries 40 and 70 percent as the health left to hero and monster. A 100 in a row
    // means that this event leaves the gauge untouched: a dodge moves neither, a poison tick just
    // the monster's.
    const struct {
        Step::Event event;
        const char *onHero, *onMonster, *sound;
        double heroBar, monsterBar;
        Color heroTint = kWhite;
    } attacksByTheMonster[] = {
        {Step::Hit{12, true, Element::Fire}, "-12", "", "damage6", 40, 70},
        {Step::Dodge{}, "", "", "swing1", 100, 100},
        {Step::Block{}, "格挡！", "", "katana_cut1", 40, 70},
        {Step::Affliction{StatusEffect::Fear}, "恐惧！", "", "devil_laughing3", 100, 100, {17, 17, 17}},
        {Step::Break{BreakKind::Armor, 2.5}, "Armor -2.5", "", "powerdown04", 100, 100, {0, 153, 0}},
        {Step::Heal{Side::Chara, 0}, "+0", "", "powerup05", 40, 70},
        {Step::Reflection{3}, "", "-3", "katana_cut1", 40, 70},
        {Step::PoisonTick{5}, "", "-5", "limp", 100, 70},
    };
    play->hub();
    AnimateManager& manager = mGameWorld->getAnimateManager();
    for (const auto& attack : attacksByTheMonster) {
        SCOPED_TRACE(attack.event.index());
        // New frames for each row keep a tint, number or gauge of the previous one from leaking
        // into the next.
        auto& hero = BaseScene::running().add<CharaFrame>();
        auto& monster = BaseScene::running().add<EnemyFrame>();
        hero.setImage(user().image);
        monster.setImage(user().image);

        const auto script = Battle{hero, monster}.script({{attack.event, Side::Enemy, 40, 70}}, 0.2);
        manager.addPlayer("battle", script);
        play->until(
            [&] {
                // The condition itself moves the animations on by one frame at each check, so the
                // wait is what plays the script.
                manager.update(Driver::kFrameSeconds);
                return script->finished();
            },
            "the script's end");
        // Time for the floating number to fade and for the effects to be removed, which the last
        // two checks depend on.
        play->wait(0.5);

        EXPECT_EQ(hero.lblDmg.text(), attack.onHero);
        EXPECT_EQ(monster.lblDmg.text(), attack.onMonster);
        EXPECT_EQ(audio.lastEffect, std::string("music/sound/") + attack.sound + ".mp3");
        EXPECT_EQ(hero.gauge.percent(), attack.heroBar);
        EXPECT_EQ(monster.gauge.percent(), attack.monsterBar);
        EXPECT_EQ(hero.img.color(), attack.heroTint);
        // Neither opacity can be negative, so a sum of zero means that both labels are gone.
        EXPECT_EQ(hero.lblDmg.opacity() + monster.lblDmg.opacity(), 0);
        EXPECT_TRUE(hero.find("effects").children().empty());
    }
}

}  // namespace
}  // namespace tovrane
