#include <functional>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "model/rules/Acupoints.h"
#include "support/PlayTest.h"

namespace tovrane {
namespace {

/// A purchase on a growth screen: the taps that make it from the hub, the last of which sends it, and what the
/// player holds once it is delivered.
struct Purchase {
    const char* name;
    std::string action;
    int price;
    std::vector<std::string> taps;
    std::function<void(GameData& game)> prepare = [](GameData&) {};
    /// None where the balance is all that changes for the player.
    std::function<bool(const GameData& saved, const ServerRecord& record)> isDelivered;
};

int pills(const GameData& game, int kind) {
    return game.user.shopItemCount(acupointPill(kind));
}

const std::vector<Purchase> kPurchases = {
    {.name = "a head frame",
     .action = "buyHeadFrame",
     .price = 188,
     .taps = {"img_head", "list/item[9]/btn_buy"},
     .isDelivered =
         [](const GameData& saved, const ServerRecord&) {
             return std::ranges::count(saved.user.headframe_list, 9, &OwnedFrame::id) == 1;
         }},
    {.name = "a pet cell",
     .action = "costyb",
     .price = 100,
     .taps = {"btn_pet", "btn_exp", "btn_ok"},
     .prepare =
         [](GameData& game) {
             auto& pet = *game.pets.emplace_back(std::make_shared<PetData>());
             pet.set_battler(EnemyBattler::get_rand(context(), 5, Area::Tower, 0, Difficulty::Normal));
         },
     .isDelivered = [](const GameData& saved, const ServerRecord&) { return saved.user.level_petcell == 2; }},
    {.name = "a pill conversion",
     .action = "costyb",
     .price = 50,
     .taps = {"btn_archive", "btn_lingdan", "img_item1", "img_select3", "img_num2", "btn_change"},
     .prepare = [](GameData& game) { game.addShopItem(acupointPill(1), 12); },
     .isDelivered = [](const GameData& saved,
                       const ServerRecord&) { return pills(saved, 1) == 2 && pills(saved, 3) == 10; }},
    {.name = "an acupoint fight", .action = "buyXueWei", .price = 30, .taps = {"btn_archive", "btn_add", "btn_ok"}},
    {.name = "a faster cultivation",
     .action = "startXiulian",
     .price = 70,
     .taps = {"btn_xiulian", "btn_xiulian2", "btn_ok"},
     .isDelivered = [](const GameData&,
                       const ServerRecord& record) { return record.xiulian && record.xiulian->mode == 2; }},
};

struct GrowthSpendsTest : PlayTest {
    static constexpr int kYb = 500;

    GrowthSpendsTest() {
        play->hub();
        user().max_floor = kTopFloor;
    }

    /// Makes every tap but the last, which `send` makes.
    void prepare(const Purchase& purchase) {
        purchase.prepare(game());
        enterHubWithYb(kYb);
        for (std::size_t tap = 0; tap + 1 < purchase.taps.size(); ++tap) play->tap(purchase.taps[tap]);
    }
    void send(const Purchase& purchase) { play->tap(purchase.taps.back()); }

    /// The goods, the balance the player sees and the service's agree, and nothing waits for an answer.
    void expectDelivered(const Purchase& purchase, bool isDelivered) {
        if (purchase.isDelivered) {
            EXPECT_EQ(purchase.isDelivered(saved(), account()), isDelivered);
        }
        EXPECT_EQ(account().yb, isDelivered ? kYb - purchase.price : kYb) << "the balance shown";
    }
    void expectDeliveredOnce(const Purchase& purchase) {
        expectDelivered(purchase, true);
        EXPECT_TRUE(saved().pending_spends.empty());
        EXPECT_EQ(ybOnTheService(), kYb - purchase.price);
        expectDelivered(purchase, true);
    }
    void startAnother(const Purchase& purchase) {
        switchTo(purchase.name);
        play->hub();
        user().max_floor = kTopFloor;
    }
};

TEST_F(GrowthSpendsTest, AnAnswerThatComesAfterItsScreenClosedDeliversItsGoodsOnce) {
    for (const Purchase& purchase : kPurchases) {
        SCOPED_TRACE(purchase.name);
        prepare(purchase);
        network->hold(purchase.action);
        send(purchase);
        play->hub();
        expectDelivered(purchase, false);
        network->release();
        play->frame();
        expectDeliveredOnce(purchase);
        startAnother(purchase);
    }
}

TEST_F(GrowthSpendsTest, AnAnswerLostBeforeTheGameClosedIsAskedForAgainAfterTheNextLogin) {
    for (const Purchase& purchase : kPurchases) {
        SCOPED_TRACE(purchase.name);
        prepare(purchase);
        network->lose(purchase.action);
        send(purchase);
        // The game is started again a minute later: the login's record holds the charge that the service made.
        clock.advance(60);
        restart();
        play->hub();
        play->wait(1);
        expectDeliveredOnce(purchase);
        startAnother(purchase);
    }
}

}  // namespace
}  // namespace tovrane
