/*
 * Exercises the pet screen: turning through pets, renaming, releasing, feeding, the stat card and
 * buying cells. Tests put pets straight into the game state, then open the screen and act on the
 * pet it shows. The stat card is up while its button is held, so its checks run between press and
 * release. Purchases are compared in the save, on the screen and on the service.
 */
#include "core/Globals.h"
#include "platform/scene/Label.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Stage.h"
#include "support/CardFrame.h"
#include "support/PlayTest.h"
#include "support/TestItems.h"

namespace tovrane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The smallest type that the fullest sheet may come to; an ordinary one stays in the kit's own.
constexpr double kLegibleType = 16;

struct PetTest : PlayTest {
    // The hub comes first because the tests add pets to a running game and its context.
    PetTest() { play->hub(); }

    // The pet belongs to the game's list through a shared pointer, so the returned reference
    // survives later captures but not the pet's removal from the list.
    PetData& capture(std::string name) {
        PetData& pet = *game().pets.emplace_back(std::make_shared<PetData>());
        pet.name = std::move(name);
        pet.set_battler(EnemyBattler::get_rand(context(), 5, Area::Tower, 0, Difficulty::Normal));
        return pet;
    }
    void open(int yb = 1) {
        enterHubWithYb(yb);
        play->tap("btn_pet");
    }
};

TEST_F(PetTest, RotatesRenamesAndReleasesAndTheShownPetHandsOverItsFinds) {
    // Trust is kept in ten-thousandths: 736 is 7.36%, shown as 7%.
    capture("甲").trust = 736;
    capture("乙").items = {stamped({.name = "木剑"}), stamped({.name = "布衣"})};
    open();
    EXPECT_EQ(play->text("lbl_trust"), "7%");
    // The second pet holds its finds until it is the one shown, so nothing has reached the bag
    // yet.
    EXPECT_THAT(user().items, IsEmpty());

    play->tap("btn_right");
    EXPECT_THAT(play->tips(), ElementsAre("乙送给你礼物！\n\n 【木剑】\n 【布衣】\n"));
    EXPECT_EQ(user().items.size(), 2U);
    EXPECT_THAT(game().pets.front()->items, IsEmpty());

    play->tap("btn_rename");
    // An empty name is stored as 无名. Turning right then brings back the first pet, which is
    // released, and the name left on screen is the renamed one's.
    play->type("tf_name", "");
    play->tap("btn_ok");
    play->tap("btn_right");
    play->tap("btn_relive");
    play->tap("btn_ok");
    EXPECT_EQ(play->text("lbl_name"), "无名");

    play->tap("btn_relive");
    play->tap("btn_ok");
    // With the last pet released the screen has to be opened again, and its buttons then answer
    // with a tip instead of acting.
    EXPECT_FALSE(play->visible("btn_relive"));
    play->tap("btn_pet");
    for (const char* button : {"btn_deal", "btn_rename", "btn_relive", "btn_help", "btn_shuxing"}) {
        play->tap(button);
        EXPECT_THAT(play->tips(), ElementsAre("请先捕获魔物。")) << button;
    }
}

TEST_F(PetTest, FeedsAnUnlockedItemAndShowsWhatItChanged) {
    capture("甲").trust = 5000;
    user().items = {stamped({.name = "宝剑"}), stamped({.name = "木剑"})};
    // A precious item is locked against feeding: tapping it asks for no confirmation. List entries
    // count from 1, so this one is item[1].
    user().items[0]->is_precious = true;
    game().pets.front()->battler->equips = {stamped({})};
    open();
    play->tap("btn_deal");
    play->tap("list/item[1]");
    EXPECT_FALSE(play->visible("btn_ok"));

    play->tap("list/item[2]");
    EXPECT_EQ(play->text("lbl_content"), "【木剑】 要给予吗？");
    play->tap("btn_ok");
    // Trust falls from 50% to 40%. The match stops before the last figure, which is left open.
    EXPECT_THAT(play->tips(),
                ElementsAre(testing::StartsWith("信赖度:-10%,当前40%\n好感度:0%,当前0%\n从属度:0%,当前0%\n感恩度:")));
    EXPECT_FALSE(play->visible("list/item[2]"));
    play->tap("btn_back");
    EXPECT_EQ(play->text("lbl_trust"), "40%");

    play->press("btn_shuxing");
    EXPECT_EQ(play->text("lbl_prop"), game().pets.front()->battler->get_explain());
    play->dragTo({375, 20});
    play->release();
    EXPECT_FALSE(play->visible("lbl_prop"));
}

TEST_F(PetTest, TheStatCardHoldsItsSheetClearOfItsFrameAndAShortSheetInTheMiddleOfAWholeCard) {
    PetData& pet = capture("甲");
    open();
    const auto shownCard = [this] {
        play->press("btn_shuxing");
        const Sprite& card = dynamic_cast<const Sprite&>(play->control("popup/bg"));
        const Node& sheet = play->control("lbl_prop");
        expectClearOfTheFrame(card, sheet);
        const Size around{card.size().width - sheet.size().width, card.size().height - sheet.size().height};
        // Half of the spare width and height on either side puts the sheet in the middle, whatever
        // the card's size.
        EXPECT_EQ(sheet.position(), (Vec2{around.width / 2, around.height / 2}));
        // The size is copied before the release, since the card belongs to the popup that the
        // release takes away.
        const Size size = card.size();
        play->release();
        return size;
    };

    const Size card = shownCard();
    // Only damage, speed and HP are left on it.
    EquipItem meagre;
    meagre.crit_rate = meagre.heal_rate = meagre.exp_up = meagre.gold_up = meagre.drop_up = -1;
    pet.battler->base_hit = pet.battler->base_avoid = 0;
    pet.battler->equips = {stamped(meagre)};
    EXPECT_EQ(shownCard(), (Size{card.width, 280}));
}

TEST_F(PetTest, TheFullestStatCardCoversNeitherTheNamePlateNorTheButtonsCaptionNorThePenOnAnyScreen) {
    onEveryScreen([&](Size) {
        // The list is emptied for each screen, so the pet just captured is the one shown.
        game().pets.clear();
        capture("甲").battler->equips = {stamped(withEveryStat({}))};
        open();
        play->press("btn_shuxing");
        const Sprite& card = dynamic_cast<const Sprite&>(play->control("popup/bg"));
        expectClearOfTheFrame(card, play->control("lbl_prop"));
        for (const char* uncovered :
             {"img_plate", "lbl_name", "img_caption", "btn_shuxing", "img_title_bar", "node_exp", "btn_exp"})
            EXPECT_TRUE(card.worldBox().intersection(play->control(uncovered).worldBox()).empty()) << uncovered;
        // The extra unit absorbs rounding. Two opposite corners are enough to place an upright
        // rectangle within the screen.
        const Rect screen = Rect({}, screenSize()).grown(1);
        EXPECT_TRUE(screen.contains(card.worldBox().origin()) && screen.contains(card.toWorld(card.size().at({1, 1}))));
        // Every word stays legible, though a card this full is shrunk to fit beside the button.
        const float scale = card.worldBox().width / card.size().width;
        for (const auto& part : play->control("lbl_prop").children()) {
            if (const auto* words = dynamic_cast<const Label*>(part.get())) {
                EXPECT_GE(words->shownFontSize() * scale, kLegibleType) << words->text();
            }
        }
        play->release();
    });
}

TEST_F(PetTest, BuysCellsWhileThePremiumCurrencyLasts) {
    capture("甲");
    // The first cell takes 100 and leaves 499, which is too little for the next one.
    open(599);
    play->tap("btn_exp");
    EXPECT_EQ(play->text("lbl_content"), "是否花费100元宝\n扩充兽栏?");
    play->tap("btn_ok");
    EXPECT_THAT(play->tips(), Contains("花费元宝 -100"));
    EXPECT_EQ(play->text("lbl_exp"), "1/2");
    EXPECT_EQ(saved().user.level_petcell, 2);

    play->tap("btn_exp");
    play->tap("btn_ok");
    EXPECT_THAT(play->tips(), ElementsAre("元宝不足。"));

    // This raises two cells to the limit of five. Confirming the dialog then buys nothing, and the
    // balance stays at 499.
    game().addPetCell(3);
    play->tap("btn_exp");
    EXPECT_EQ(play->text("lbl_content"), "最多只能扩充到5个。");
    play->tap("btn_ok");
    EXPECT_EQ(play->text("lbl_balance"), "499");
    EXPECT_EQ(ybOnTheService(), 499);
}

TEST_F(PetTest, TheLastCellOrderedTwiceWhileItsReplyIsLateIsBoughtOnce) {
    capture("甲");
    game().addPetCell(3);
    // The balance would cover the 5000 twice, so lack of money cannot hide a double purchase.
    open(10000);
    network->hold("costyb");
    play->tap("btn_exp");
    EXPECT_EQ(play->text("lbl_content"), "是否花费5000元宝\n扩充兽栏?");
    play->tap("btn_ok");
    // The overlay takes the second order; a reply later than 6 seconds would be asked for again.
    play->wait(5);
    play->tap("btn_exp");
    EXPECT_FALSE(play->visible("lbl_content"));
    network->release();

    EXPECT_EQ(saved().user.level_petcell, 5);
    EXPECT_EQ(play->text("lbl_exp"), "1/5");
    EXPECT_EQ(play->text("lbl_balance"), "5,000");
    EXPECT_EQ(ybOnTheService(), 5000);
}

}  // namespace
}  // namespace tovrane
