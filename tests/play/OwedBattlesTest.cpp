#include <string>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "support/PlayTest.h"
#include "support/TestItems.h"

namespace tovrane {
namespace {

using testing::Contains;
using testing::SizeIs;

/// A screen whose fights the service counts before their battle begins on that screen.
struct Arena {
    const char* name;
    std::string action;
    const char* opener;  ///< On the hub.
    const char* fight;   ///< Asks for a fight.
    /// The fights left once the service has counted one.
    const char* counterAfterOne;
};

const Arena kArenas[] = {
    {"the acupoint trial", "fightXueWei", "btn_archive", "item2/btn_battle", "2/3"},
    {"the ladder", "fightLadder", "btn_ladder", "list/item[1]/btn_fight", "9/10"},
};

enum class Fault { HeldUntilClosed, LostAndRestarted };

struct OwedBattlesTest : PlayTest {
    /// A player for whom both screens are open, and whom no opponent can stand up to.
    void arrive() {
        play->hub();
        prepareHub();
    }
    void prepareHub() {
        user().max_floor = kTopFloor;
        constexpr double kMight = 1e9;
        user().equips = {stamped({.name = "剑", .damage = kMight, .armor = kMight, .hit = kMight, .speed = kMight})};
        enterHub();
        play->tips();
    }

    void open(const Arena& arena) {
        play->tap(arena.opener);
        play->wait(0.5);
    }
    bool fighting() { return play->visible("btn_abort"); }
    /// Gives the battle up and confirms its end.
    void abortBattle() {
        play->tap("btn_abort");
        play->until("btn_ok");
        play->tap("btn_ok");
        play->wait(1);
    }

    /// The fight is counted by the service, but its answer reaches no open screen.
    void askWithoutAnswer(const Arena& arena, Fault fault) {
        if (fault == Fault::HeldUntilClosed) {
            network->hold(arena.action);
            play->tap(arena.fight);
            play->hub();
            network->release();
            play->frame();
            return;
        }
        network->lose(arena.action);
        play->tap(arena.fight);
        clock.advance(60);
        restart();
        play->hub();
        play->wait(1);
        prepareHub();
    }
};

TEST_F(OwedBattlesTest, AFightCountedWhileItsScreenWasAwayBeginsOnceWhenTheScreenOpensNext) {
    for (const Arena& arena : kArenas) {
        for (const Fault fault : {Fault::HeldUntilClosed, Fault::LostAndRestarted}) {
            SCOPED_TRACE(fmt::format("{}, {}", arena.name, fault == Fault::HeldUntilClosed ? "held" : "lost"));
            switchTo(fmt::format("{}{}", arena.action, static_cast<int>(fault)));
            arrive();
            open(arena);
            askWithoutAnswer(arena, fault);
            EXPECT_FALSE(fighting());
            EXPECT_TRUE(saved().pending_spends.empty());

            open(arena);
            ASSERT_TRUE(fighting());
            abortBattle();
            EXPECT_FALSE(fighting()) << "a battle begins once";
            EXPECT_EQ(play->text("lbl_num"), arena.counterAfterOne);

            play->tap("btn_back");
            open(arena);
            EXPECT_FALSE(fighting());
            EXPECT_EQ(play->text("lbl_num"), arena.counterAfterOne) << "the service counted one fight";
            play->tap("btn_back");
            restart();
            play->hub();
            prepareHub();
            open(arena);
            EXPECT_FALSE(fighting()) << "the save owes no battle";
        }
    }
}

TEST_F(OwedBattlesTest, ALadderFightWhoseOpponentIsNoLongerOnOfferServesTheNextChallenge) {
    const Arena& ladder = kArenas[1];
    arrive();
    open(ladder);
    askWithoutAnswer(ladder, Fault::LostAndRestarted);

    // The list of the day no longer holds the position fought for.
    network->rewrite("getLadderRank",
                     [](Json& reply) { reply["data"]["list"].erase(reply["data"]["list"].size() - 1); });
    open(ladder);
    EXPECT_FALSE(fighting());
    EXPECT_THAT(play->tips(), Contains("对手已离开原位，本次挑战可另选对手"));

    const std::string position = play->text("list/item[1]/lbl_rank");
    const std::size_t asked = network->sent("fightLadder").size();
    play->tap(ladder.fight);
    play->wait(0.5);
    ASSERT_TRUE(fighting());
    play->until("btn_ok");
    EXPECT_EQ(play->text("lbl_content"), "挑战成功");
    play->tap("btn_ok");
    play->wait(1);
    EXPECT_THAT(network->sent("fightLadder"), SizeIs(asked)) << "the challenge was the one the service had counted";
    EXPECT_EQ(play->text("lbl_num"), ladder.counterAfterOne);
    EXPECT_EQ(play->text("node_me/lbl_rank"), position) << "the service took the win";
    EXPECT_THAT(network->sent("setLadderUInfo"), SizeIs(1));
}

}  // namespace
}  // namespace tovrane
