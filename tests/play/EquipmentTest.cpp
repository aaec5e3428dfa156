/*
 * Plays the screens that handle items: wearing, locking, selling, merging, forging, blessing, the
 * bag and the warehouse. Items are put straight into the user's lists by `carry()`, and the tests
 * then tap cells of the grid. A first touch opens a tooltip, and a second one does what the open
 * screen is for. Tips are read in one go, so a single check often covers a chain of steps in
 * order. Layout tests repeat their work on several window sizes and compare boxes in world
 * coordinates.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include <fmt/core.h>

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

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EquipmentTest : public PlayTest {
protected:
    /// In a hub with every screen open.
    EquipmentTest() {
        play->hub();
        user().max_floor = kTopFloor;
        play->hub();
        // Throws away what entering the hub may have announced, so that a test's first reading of
        // the tips holds just its own.
        play->tips();
    }

    // The returned pointer is the one in the bag, so a test can watch or alter the very item that
    // the screens work on. The stamp is made from the values passed in; a later change by hand
    // breaks it.
    ItemPtr carry(const EquipItem& item) { return user().items.emplace_back(stamped(item)); }
    // Books the difference, which may be negative, so the player ends with exactly this sum
    // whatever was there before.
    void setCoins(double coins) { game().addGold(coins - user().gold); }

    // Places count from 1 and follow the current order, so an item's number shifts when one before
    // it is sold, worn or merged.
    static std::string cell(int place) { return fmt::format("item_list/item[{}]", place); }
    void tapTwice(const std::string& path) {
        play->tap(path);
        play->tap(path);
    }
    /// Opens a cell's tooltip and presses one of its buttons.
    void operate(int place, const std::string& button) {
        play->tap(cell(place));
        play->tap("popup/" + button);
    }
    bool marked(int place) { return play->visible(cell(place) + "/img_select"); }
    // Just the latest effect is known, so ask before the next tap that makes a sound.
    bool heard(const std::string& sound) const { return audio.lastEffect == "music/sound/" + sound + ".mp3"; }
};

TEST_F(EquipmentTest, WhatIsWornSurvivesARestartAndLosesItsBadge) {
    const ItemPtr old = carry({.name = "a", .damage = 10, .is_new = true});
    const ItemPtr better = carry({.name = "b", .damage = 20, .is_new = true});
    fire(GameEvent::EVENT_OPEN_EQUIP_VIEW);
    EXPECT_TRUE(play->visible(cell(1) + "/sp_new"));

    play->tap(cell(1));
    EXPECT_EQ(play->text("lbl_equip"), old->get_explain());
    play->tap(cell(1));
    EXPECT_TRUE(heard("sword_attack2"));
    EXPECT_EQ(play->text("lbl_item_num"), "1/90");
    operate(1, "btn_equip");
    // The first tip is from wearing "a"; the swap then reports "a" coming off before "b" going on.
    EXPECT_THAT(play->tips(), ElementsAre(old->getProp(), old->getProp(), better->getProp()));

    play->press("btn_shuxing");
    EXPECT_EQ(play->text("lbl_shuxing"), user().get_explain(context().tables, 0));
    play->release();
    EXPECT_FALSE(play->visible("tip_shuxing"));

    play->tap("btn_back");
    EXPECT_FALSE(play->visible("item_list"));
    restart();
    ASSERT_EQ(user().equips.size(), 1);
    EXPECT_EQ(user().equips[0]->name, "b");
    // Wearing clears the badge for good: "b" is on the hero and "a" is back in the bag, and both
    // lost it across the restart.
    EXPECT_FALSE(user().equips[0]->is_new || user().items.at(0)->is_new);
}

TEST_F(EquipmentTest, AWornItemComesOffAtTheSecondTouchAndGoesToTheEnd) {
    const ItemPtr spear = user().equips.emplace_back(stamped({.damage = 10, .twohand = true}));
    carry({.pos = Slot::Shield});
    carry({.pos = Slot::Material});
    play->tap("btn_equip");
    tapTwice(cell(1));
    tapTwice(cell(2));
    EXPECT_THAT(play->tips(), ElementsAre("装备双手武器时，无法装备盾牌。", "材料不能装备。"));

    // A worn item behaves like a cell: the first touch shows its tooltip in place of the figure,
    // the second takes it off.
    play->tap("img_equip1/item");
    EXPECT_TRUE(play->visible("btn_lock"));
    EXPECT_FALSE(play->visible("node_juese"));
    play->tap("img_equip1/item");
    EXPECT_THAT(play->tips(), ElementsAre(spear->getProp()));
    EXPECT_FALSE(play->visible("img_equip1/item"));

    tapTwice(cell(1));
    play->tips();
    // The bag was shield, material, and then the spear put at its end. With the shield worn, the
    // spear has moved up to place 2, so this refusal also proves where it went.
    tapTwice(cell(2));
    EXPECT_THAT(play->tips(), ElementsAre("装备盾牌时，无法装备双手武器。"));
}

TEST_F(EquipmentTest, ALockedItemIsSoldOnlyAfterUnlocking) {
    carry({.rank = 2});
    play->tap("btn_equip");
    operate(1, "btn_lock");
    EXPECT_TRUE(play->visible(cell(1) + "/img_prec"));
    // The tooltip stays open after locking, so the sale is tried from it without touching the cell
    // again.
    play->tap("popup/btn_sell");
    EXPECT_THAT(play->tips(), ElementsAre("锁定装备无法售卖，请先解锁"));

    operate(1, "btn_unlock");
    play->tap("popup/btn_sell");
    EXPECT_THAT(play->tips(), ElementsAre("获得金币 11"));
    EXPECT_EQ(play->text("lbl_gold"), "11");
    EXPECT_TRUE(play->visible("empty_hint"));
}

TEST_F(EquipmentTest, DraggingTheGridActsOnNothingAndATapBesideTheItemsClosesTheTooltip) {
    // Sixty items overfill the visible grid, so there is something to scroll.
    for (int i = 0; i < 60; ++i) carry({.damage = 1});
    play->tap("btn_equip");
    const Vec2 start = play->control(cell(19)).worldPosition();
    play->press(cell(19));
    play->dragTo(start + Vec2{0, 200});
    play->release();
    // Half of the 200 units dragged is enough here, as the check is that the grid scrolled with
    // the finger, not how closely.
    EXPECT_GT(play->control(cell(19)).worldPosition().y, start.y + 100);
    EXPECT_THAT(user().equips, IsEmpty());

    EXPECT_TRUE(play->visible("popup"));
    play->tap("equip_bg");
    EXPECT_FALSE(play->visible("popup"));
}

TEST_F(EquipmentTest, TheFullestTooltipStaysOnEveryScreenBesideItsCellAtFullSize) {
    const EquipItem loaded =
        withEveryStat({.name = "神兵", .desc = "即使膝盖中箭也能挥舞的武器", .element = Element::Fire});
    onEveryScreen([&](Size) {
        for (int i = 0; i < 18; ++i) carry(loaded);
        play->tap("btn_equip");
        // The places lie in different parts of the grid, so the tooltip has to find room on
        // different sides of its cell.
        for (const int place : {3, 4, 13, 18}) {
            play->tap(cell(place));
            const Rect card = play->control("Image_1").worldBox();
            const Rect screen = Rect({}, screenSize()).grown(1);
            EXPECT_TRUE(screen.contains(card.origin()) && screen.contains({card.right(), card.top()}));
            EXPECT_FALSE(card.contains(play->control(cell(place)).worldPosition()));
            // The card must fit by where it is put and not by being shrunk, so its scale has to
            // stay at 1.
            EXPECT_NEAR(play->control("popup").scale().x, 1, 0.01);
            // A tap on the card closes it, so the next cell gets a first touch again.
            play->tap("Image_1");
        }
    });
}

TEST_F(EquipmentTest, TheHerosFullestStatCardStaysBetweenTheTitleBarAndTheFooterOnEveryScreen) {
    constexpr double kLegibleType = 19;
    onEveryScreen([&](Size) {
        user().equips = {stamped(withEveryStat({.element = Element::Fire}))};
        play->tap("btn_equip");
        play->press("btn_shuxing");
        const auto& card = dynamic_cast<const Sprite&>(play->control("img_shuxing"));
        const Node& sheet = play->control("lbl_shuxing");
        expectClearOfTheFrame(card, sheet);
        const Rect box = card.worldBox();
        const Rect screen = Rect({}, screenSize()).grown(1);
        EXPECT_TRUE(screen.contains(box.origin()) && screen.contains({box.right(), box.top()}));
        EXPECT_LE(box.top(), play->control("img_title_bar").worldBox().y);
        // World y grows upwards and `y` is a box's lower edge, so the card's lower edge has to lie
        // at or above the top of each button.
        for (const char* button : {"btn_sort", "btn_hecheng", "btn_sell"})
            EXPECT_GE(box.y, play->control(button).worldBox().top()) << button;
        // The card may be drawn smaller than its own size on a tight screen. The letters shrink
        // with it, so the font size is multiplied by the same factor before it is held against the
        // limit.
        const float scale = box.width / card.size().width;
        int rows = 0;
        for (const auto& part : sheet.children()) {
            if (const auto* words = dynamic_cast<const Label*>(part.get())) {
                EXPECT_GE(words->shownFontSize() * scale, kLegibleType) << words->text();
                // A line can consist of several labels; the one anchored at its left edge is
                // counted, which gives one per line.
                rows += words->anchor().x == 0;
            }
        }
        // Every line of the sheet is there, its two breaks among them.
        const std::string lines = sheet.shownText().value_or("");
        // Each line of the text ends in a line break, so the number of breaks is the number of
        // rows to find.
        EXPECT_EQ(rows, std::ranges::count(lines, '\n'));
        EXPECT_THAT(sheet.shownText(), testing::Optional(HasSubstr("追加：护甲破环 ")));
        EXPECT_THAT(sheet.shownText(), testing::Optional(HasSubstr("追加：速度破环 ")));
        play->release();
    });
}

TEST_F(EquipmentTest, WhatASwapChangesFloatsInPaletteColoursWithRoomInsideItsStripsAndAboveTheGrid) {
    constexpr Color kCinnabar = Color::hex(0xf0704a);
    constexpr Color kGreen = Color::hex(0x68e888);
    // Clear of the strip's edge on every side, in units.
    constexpr float kPadding = 6;
    onEveryScreen([&](Size window) {
        // The two accessories share some stats and differ in others, so the swap has both losses
        // and gains to report.
        user().equips = {
            stamped({.pos = Slot::Accessory, .resist1 = 40, .max_hp = 500, .exp_up = 0.5, .drop_up = 0.5})};
        carry({.pos = Slot::Accessory, .resist1 = 25, .resist2 = 25, .resistdebuff = 0.3, .avoid = 25, .max_hp = 300});
        play->tap("btn_equip");
        tapTwice(cell(1));

        std::vector<const Label*> floats;
        // A named `std::function` lets the lambda call itself. It collects labels in the order of
        // the children, which the two colour checks rely on.
        const std::function<void(const Node&)> seek = [&](const Node& node) {
            if (const auto* label = dynamic_cast<const Label*>(&node)) floats.push_back(label);
            for (const auto& child : node.children()) seek(*child);
        };
        seek(play->control("node_floats"));
        ASSERT_EQ(floats.size(), 2U) << window.height;
        EXPECT_EQ(floats[0]->color(), kCinnabar);
        EXPECT_EQ(floats[1]->color(), kGreen);
        const float gridTop = play->control("item_list").worldBox().top();
        const float barBottom = play->control("img_title_bar").worldBox().y;
        for (const Label* words : floats) {
            const auto where = testing::Message() << window.height << ": " << words->text();
            const Rect text = words->worldBox();
            const Rect strip = words->parent()->worldBox();
            // Growing by a negative amount shrinks the strip by 6 units on each side; text that
            // fits in what is left has that margin all round.
            EXPECT_TRUE(strip.grown(-kPadding).contains(text.origin()) &&
                        strip.grown(-kPadding).contains({text.right(), text.top()}))
                << where;
            // The strips have to fit the gap between the grid's top edge and the title bar's lower
            // edge.
            EXPECT_GE(strip.y, gridTop) << where;
            EXPECT_LE(strip.top(), barBottom) << where;
        }
    });
}

/// Whether `later` is drawn after `earlier`, neither holding the other.
bool drawnAfter(const Node& later, const Node& earlier) {
    // Climbs from the node to the root and returns the path turned round, root first, so that two
    // paths can be compared from the top.
    const auto lineage = [](const Node& node) {
        std::vector<const Node*> line{&node};
        while (line.back()->parent()) line.push_back(line.back()->parent());
        return std::vector(line.rbegin(), line.rend());
    };
    const auto one = lineage(later);
    const auto other = lineage(earlier);
    const auto [apart, _] = std::ranges::mismatch(one, other);
    // The paths agree up to this index. For root, A, x against root, B, y it is 1: the nodes part
    // at A and B, and the order of those two among the root's children decides.
    const std::size_t depth = apart - one.begin();
    // Zero means that the nodes share no root; the length of either path means that one node holds
    // the other. Neither case has siblings to compare.
    if (depth == 0 || depth == one.size() || depth == other.size()) return false;
    const auto& siblings = one[depth - 1]->children();
    const auto place = [&](const Node* node) {
        return std::ranges::find_if(siblings, [&](const auto& child) { return child.get() == node; });
    };
    return place(one[depth]) > place(other[depth]);
}

TEST_F(EquipmentTest, WhatWearingAddsFloatsBeneathTheStatCard) {
    // A card full enough to reach down to the floats.
    user().equips = {stamped(withEveryStat({.pos = Slot::Accessory}))};
    // The new item goes into another slot than the full accessory, so the hero's card stays as
    // tall as it was.
    carry({.damage = 10});
    play->tap("btn_equip");
    tapTwice(cell(1));
    play->press("btn_shuxing");

    const Label* gain = nullptr;
    const std::function<void(const Node&)> seek = [&](const Node& node) {
        if (const auto* label = dynamic_cast<const Label*>(&node); label && label->text() == "伤害 10") gain = label;
        for (const auto& child : node.children()) seek(*child);
    };
    // The whole scene is searched, since the test does not say where the floating text hangs.
    // Should several labels match, the last one found is used.
    seek(*play->stage().runningScene());
    ASSERT_NE(gain, nullptr);
    const Node& card = play->control("img_shuxing");
    EXPECT_TRUE(drawnAfter(card, *gain));
    // Without an overlap the drawing order would prove nothing, so the two must really meet on the
    // screen.
    EXPECT_FALSE(card.worldBox().intersection(gain->worldBox()).empty());
    play->release();
}

TEST_F(EquipmentTest, AMergeShowsItsResultFirstAndIsPaidAtTheDiscount) {
    const ItemPtr main = carry({.name = "a", .damage = 10});
    carry({.name = "b", .armor = 20});
    account().vipLevel = 5;
    account().tequan = Privilege::MonthCard;
    // 45 coins would cover the reduced price of 40 but not the 50 shown, and the merge is refused:
    // the balance is held against the full price.
    setCoins(45);
    play->tap("btn_equip");
    // The first tap opens the merge; from then on the same button carries it out. With just a main
    // item chosen, it asks for the other.
    play->tap("btn_hecheng");
    tapTwice(cell(1));
    play->tap("btn_hecheng");
    tapTwice(cell(2));
    EXPECT_EQ(play->text("lbl_cost"), "50");
    play->tap("btn_hecheng");
    EXPECT_THAT(play->tips(), ElementsAre("请指定需要合成的物品。", "所持金不足。"));
    EXPECT_TRUE(play->visible("btn_exchange"));
    play->tap("btn_back");

    // The result's tooltip is noted before paying and compared afterwards with the main item,
    // which is changed in place while the other one is used up.
    play->tap("slot_result/item");
    const std::string promised = play->text("lbl_equip");
    play->tap("Image_1");
    setCoins(50);
    play->tap("btn_hecheng");
    EXPECT_THAT(play->tips(), ElementsAre("消耗金币 -40(天枢令加成)(vip加成)"));
    EXPECT_TRUE(heard("God_sword1"));
    EXPECT_EQ(main->get_explain(), promised);
    EXPECT_EQ(play->text("lbl_item_num"), "1/90");
    EXPECT_EQ(play->text("lbl_cost"), "0");
    EXPECT_FALSE(play->visible("img_hecheng/item") || play->visible(cell(2)));
}

TEST_F(EquipmentTest, MergeChoicesFollowTheirItems) {
    carry({.name = "a"});
    carry({.name = "b", .perfect = 1});
    carry({.pos = Slot::Material});
    play->tap("btn_equip");
    play->tap("btn_hecheng");
    tapTwice(cell(2));
    EXPECT_THAT(play->tips(), ElementsAre("不朽装备无法合成"));

    operate(1, "btn_zhuti");
    // The tooltip is still open after the choice, so this counts as the second touch and moves the
    // item from the main slot to the material slot. Two touches on that slot then remove it.
    play->tap(cell(1));
    EXPECT_FALSE(play->visible("slot_main/item"));
    tapTwice("slot_material/item");
    EXPECT_FALSE(marked(1));

    operate(3, "btn_lock");
    EXPECT_FALSE(play->visible("btn_zhuti"));
    // The locked material has its tooltip open, so one touch puts it in. Being locked does not
    // keep it out, though it is not offered as a main item.
    play->tap(cell(3));
    tapTwice(cell(1));
    play->tap("btn_juese");
    EXPECT_FALSE(marked(1));
    // Sold outside the merge while still chosen as its main item. On returning, the main and
    // result slots must be empty, and the material has moved from place 3 to 2 with its mark.
    operate(1, "btn_sell");
    play->tap("btn_hecheng");
    EXPECT_FALSE(play->visible("slot_main/item") || play->visible("slot_result/item"));
    EXPECT_TRUE(marked(2));

    operate(2, "btn_unlock");
    EXPECT_TRUE(marked(2));
    EXPECT_FALSE(play->visible("slot_material/img_prec"));
    play->tap("Image_1");
    // Sorting drops the choice.
    play->tap("btn_sort");
    EXPECT_FALSE(play->visible("img_hecheng/item"));
}

TEST_F(EquipmentTest, ATamperedItemIsChargedAnywhereAndComesOutUnchanged) {
    const ItemPtr tampered = carry({.name = "a", .damage = 10});
    tampered->damage = 999;
    // Copied after the change by hand, so the comparison at the end is with the altered values:
    // three paid operations must leave the item as they found it.
    const EquipItem before = *tampered;
    carry({.name = "b"});
    setCoins(1000);
    for (const char* screen : {"btn_forge", "btn_qifu"}) {
        play->tap(screen);
        tapTwice(cell(1));
        play->tap("btn_forge");
        EXPECT_TRUE(heard("God_sword1")) << screen;
        play->tap("btn_back");
    }
    play->tap("btn_equip");
    play->tap("btn_hecheng");
    tapTwice(cell(1));
    tapTwice(cell(2));
    play->tap("btn_hecheng");

    EXPECT_THAT(play->tips(), ElementsAre("消耗金币 -5", "消耗金币 -15", "消耗金币 -50"));
    EXPECT_EQ(user().gold, 1000 - 5 - 15 - 50);
    // One forging, one blessing and one merge are counted although the item gained nothing. The
    // merge also used up "b", so the altered item is alone in the bag.
    EXPECT_EQ(user().forge_cnt + user().enchant_cnt + user().mix_cnt, 3);
    EXPECT_THAT(user().items, ElementsAre(tampered));
    EXPECT_EQ(*tampered, before);
}

TEST_F(EquipmentTest, BatchesAreSavedAsTheyAreSoldAndHigherGradesAskFirst) {
    for (int i = 0; i < 33; ++i) carry({});
    carry({.rank = 2});
    play->tap("btn_equip");
    play->tap("btn_sell");
    // The first tap opened the sale; this one sells a batch. Of the 33 plain items 30 go at 2
    // coins each, which makes 60 and leaves three.
    play->tap("btn_sell");
    EXPECT_EQ(saved().user.gold, 60);
    // A touched cell leaves the batch and the next one takes its place, so three taps on place 1
    // spare all three. Nothing is then left to sell.
    for (int spared = 0; spared < 3; ++spared) play->tap(cell(1));
    play->tap("btn_sell");
    EXPECT_THAT(play->tips(), ElementsAre("获得金币 60", "当前没有要出售的物品。"));

    play->tap("drop_down");
    EXPECT_FALSE(play->visible("option[5]"));
    play->tap("lbl_itemlv");
    play->tap("option[1]");
    // The three plain items come to 6; choosing the next grade adds the better one at 11, for 17
    // in all and 77 with the 60 already earned.
    EXPECT_EQ(play->text("lbl_gold"), "6");
    play->tap("drop_down");
    play->tap("option[2]");
    EXPECT_EQ(play->text("drop_down"), "3级");
    EXPECT_FALSE(play->visible("option"));

    play->tap("btn_sell");
    // Turning down the question must leave the four items in the bag; the sale is then repeated
    // and confirmed.
    play->tap("btn_back");
    EXPECT_EQ(user().items.size(), 4);
    play->tap("btn_sell");
    play->tap("btn_ok");
    EXPECT_EQ(saved().user.gold, 77);
    play->tap("btn_back");
    EXPECT_EQ(play->text("lbl_item_num"), "0/90");

    // The fifth option, hidden before, is open at this VIP level.
    account().vipLevel = 12;
    play->tap("btn_sell");
    play->tap("drop_down");
    play->tap("option[5]");
    EXPECT_EQ(play->text("drop_down"), "6级");
}

TEST_F(EquipmentTest, TheOpenGradesCoverNoWordsOfTheBatchSale) {
    account().vipLevel = 12;
    for (int i = 0; i < 12; ++i) carry({});
    play->tap("btn_equip");
    play->tap("btn_sell");
    play->tap("drop_down");

    std::vector<Rect> grades;
    for (int option = 1; option <= 5; ++option)
        grades.push_back(play->control(fmt::format("option[{}]", option)).worldBox());
    const Node& list = play->control("drop_down");
    const Node& grid = play->control("item_list");
    std::vector<const Label*> words;
    const auto collect = [&](const auto& self, const Node& node) -> void {
        // Hidden parts are passed over with all they hold, and so are the list and the grid, since
        // the open list may lie over the cells.
        if (!node.visible() || &node == &list || &node == &grid) return;
        if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->text().empty())
            words.push_back(label);
        for (const auto& child : node.children()) self(self, *child);
    };
    collect(collect, *list.parent()->parent());
    // Guards against an empty search, which would let the checks below pass without comparing
    // anything.
    ASSERT_GT(words.size(), 5u);
    for (const Label* label : words) {
        for (const Rect& option : grades) EXPECT_TRUE(label->worldBox().intersection(option).empty()) << label->text();
    }
}

TEST_F(EquipmentTest, MoreCellsAreBoughtWithCoins) {
    setCoins(1500);
    play->tap("btn_equip");
    play->tap("btn_upbag");
    play->tap("btn_ok");
    EXPECT_EQ(play->text("lbl_item_num"), "0/96");
    EXPECT_EQ(play->text("lbl_gold"), "500");

    play->tap("btn_upbag");
    // The label now belongs to the dialog and shows the next price, which the 500 coins left
    // cannot meet.
    EXPECT_EQ(play->text("lbl_gold"), "5,000");
    play->tap("btn_ok");
    EXPECT_THAT(play->tips(), ElementsAre("消耗金币 -1000", "所持金不足。"));
    EXPECT_TRUE(play->visible("btn_exchange"));
    EXPECT_FALSE(play->visible("btn_ok"));
}

TEST_F(EquipmentTest, TheWarehouseHoldsWhatItsLevelAllows) {
    for (int i = 0; i < 102; ++i) carry({});
    setCoins(1000);
    play->tap("btn_ware");
    // Twelve of the 102 items fill the warehouse and leave 90, the bag's limit. The next one
    // cannot go in, and none can come back out.
    for (int i = 0; i < 12; ++i) tapTwice(cell(1));
    operate(1, "btn_save");
    play->tap("btn_tab2");
    EXPECT_EQ(play->text("lbl_item_num"), "12/12");
    operate(1, "btn_qu");
    // The first tap pays 1000 and raises the room from 12 to 18; the second finds no coins.
    tapTwice("btn_upware");
    EXPECT_THAT(play->tips(), ElementsAre("不能继续保管。", "背包放不下了。", "消耗金币 -1000", "升级费用不足。"));

    // One item fewer makes room for one from the warehouse: 89 + 1 = 90 in the bag and 11 of 18
    // stored.
    user().items.pop_back();
    operate(2, "btn_qu");
    EXPECT_EQ(play->text("lbl_item_num"), "11/18");
    play->tap("btn_back");
    EXPECT_EQ(saved().user.warehouses.size(), 11);
    EXPECT_EQ(saved().user.items.size(), 90);
}

TEST_F(EquipmentTest, TheBagShowsStacksAndDescribesThemWhileTouched) {
    game().addShopItem(1, 1);
    game().addShopItem(kRegretPill, 7);
    game().addBagCell(13);
    setCoins(2e9);
    play->tap("btn_bag");
    // A single piece carries no number. The eight pieces below fill two cells, as a stack counts
    // as one.
    EXPECT_FALSE(play->visible(cell(1) + "/lbl_num"));
    EXPECT_EQ(play->text(cell(2) + "/lbl_num"), "7");
    play->press(cell(1));
    EXPECT_THAT(play->text("lbl_des"), testing::StartsWith("可以复活的玉环\n"));
    play->release();
    EXPECT_FALSE(play->visible("lbl_des"));

    // Half of the 2e9 coins is left after the first step, so the second is refused because the bag
    // is at its largest, not for want of money.
    tapTwice("btn_upbag");
    EXPECT_THAT(play->tips(), ElementsAre("消耗金币 -1000000000", "不能继续升级。"));
    EXPECT_EQ(play->text("lbl_item_num"), "2/96");
}

TEST_F(EquipmentTest, TheForgeOffersWornItemsFirstAndShowsTheResultBeforehand) {
    const ItemPtr worn = user().equips.emplace_back(stamped({.damage = 100}));
    carry({.perfect = 1});
    carry({.pos = Slot::Material});
    setCoins(1026);
    play->tap("btn_forge");
    tapTwice(cell(1));
    tapTwice(cell(2));
    tapTwice(cell(3));
    // Place 1 was chosen first, yet the forge asks for an item: the refused ones have cleared the
    // choice.
    play->tap("btn_forge");
    EXPECT_THAT(play->tips(), ElementsAre("不朽装备无法锻造", "材料无法锻造", "请选择要锻造的物品。"));

    operate(1, "btn_forge");
    EXPECT_EQ(play->text("lbl_cost"), "26");
    play->tap("img_mixt/item");
    EXPECT_THAT(play->text("lbl_equip"), HasSubstr("伤害 110\n"));
    // The preview shows 110, but the worn item keeps its 100 until the forging is paid for.
    EXPECT_EQ(worn->damage, 100);
    play->tap("Image_1");
    play->tap("btn_forge");
    EXPECT_FALSE(marked(1) || play->visible("img_mixt/item"));

    // 1026 - 26 leaves exactly the 1000 for the upgrade, so the forging tried after it fails for
    // lack of coins.
    play->tap("btn_upforge");
    EXPECT_EQ(play->text("lbl_expand"), "11");
    tapTwice(cell(1));
    play->tap("btn_forge");
    EXPECT_THAT(play->tips(), ElementsAre("消耗金币 -26", "锻造升级到2级,消耗金币 -1000", "锻造费用不足。"));
    tapTwice("btn_back");
    EXPECT_EQ(saved().user.equips.at(0)->damage, 110);
}

TEST_F(EquipmentTest, ABlessingShowsTheFullPriceAndTakesTheReducedOne) {
    carry({.damage = 10});
    account().tequan = Privilege::Both;
    setCoins(15);
    play->tap("btn_qifu");
    operate(1, "btn_forge");
    // A touch on the chosen item takes it out again, and the price returns to zero.
    play->tap("img_mixf/item");
    EXPECT_TRUE(heard("sword_attack2"));
    EXPECT_EQ(play->text("lbl_cost"), "0");

    tapTwice(cell(1));
    EXPECT_EQ(play->text("lbl_cost"), "15");
    // Holding 15 coins meets the full price shown, but 11 are taken. The 4 that remain are too few
    // for the upgrade and are what the saved game must hold.
    play->tap("btn_forge");
    play->tap("btn_upforge");
    EXPECT_THAT(play->tips(), ElementsAre("消耗金币 -11(双令加成)", "升级费用不足。"));
    tapTwice("btn_back");
    EXPECT_EQ(saved().user.gold, 4);
    EXPECT_EQ(saved().user.items.at(0)->mix_num, 1);
}

}  // namespace
}  // namespace tovrane
