/*
 * Offers three acupoint trials, sells refreshes and extra fights, and starts the battles. A spend
 * is handled in two steps: its settler checks the reply and changes the player's data whatever
 * screen is open, then a callback that holds the screen weakly shows the result. An accepted fight
 * first enters owed_acupoint_fights, and beginOwedFight takes it out when its battle starts.
 * Opening the screen, a fight reply and the end of a battle all draw on that list.
 */
#include "screens/growth/GameXueWei.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "core/Globals.h"
#include "core/web/WebService.h"
#include "model/player/GameData.h"
#include "model/player/PendingSpend.h"
#include "model/rules/Prices.h"
#include "platform/scene/Stage.h"
#include "screens/battle/BattleXueWeiView.h"
#include "screens/growth/AcupointPictures.h"
#include "screens/growth/GameXueWeiItemChange.h"
#include "screens/growth/GameXueWeiUp.h"
#include "screens/growth/HeldButtons.h"

namespace tovrane {
namespace {

// Doubles as a lock: a child of this name means that a battle is on, and beginOwedFight starts no
// other.
constexpr const char* kBattleName = "battle";

void bookCharge(int price) {
    if (price == 0) return;
    mSerData->data.yb -= price;
    fire(GameEvent::EVENT_REFRESH_GOLD);
}

}  // namespace

GameXueWei::GameXueWei() : GamePanel("ccs/XueWeiNode.csb") {
    closeOn("btn_back");
    showYbIn("lbl_balance");
    showWhileHeld(find("btn_help"), find("img_help"));
    onClick("btn_refresh", [this] { askToRefresh(); });
    onClick("btn_add", [this] {
        confirmPrice(kAcupointFightPrice, fmt::format("是否花费{}元宝购买次数？", kAcupointFightPrice),
                     [this] { requestExtraFight(); });
    });
    onClick("btn_lingdan", [this] { openPanel<GameXueWeiItemChange>(*this, game()); });
    onClick("btn_xuewei", [this] { openPanel<GameXueWeiUp>(*this, game()); });
    listen(GameEvent::EVENT_XUEWEI_BATTLE_FINISH, [this] { xueweiBattleFinish(); });
    driftClouds();
}

GameXueWei::Counts GameXueWei::readCounts(const ReplyValue& data) {
    return {data.integer("cnt"), data.integer("freshcnt")};
}

// Entries past the third are ignored, but fewer than three, or a kind outside 1 to kAcupointCount,
// throws, so fill gets only kinds within range.
GameXueWei::Offer GameXueWei::readOffer(const ReplyValue& data) {
    const std::vector<ReplyValue> kinds = data.list("list");
    Offer offer{};
    if (kinds.size() < offer.size()) throw MalformedReply("too few acupoints are on offer");
    for (std::size_t slot = 0; slot < offer.size(); ++slot) {
        offer[slot] = kinds[slot].integer();
        if (offer[slot] < 1 || offer[slot] > kAcupointCount) throw MalformedReply("an unknown acupoint is on offer");
    }
    return offer;
}

void GameXueWei::onInit() {
    web().get("getXueWeiInfo", {web().deviceTime()}, whileAlive([this](const Reply& reply) {
                  if (reply.ok()) fill(readCounts(reply.data()), readOffer(reply.data()));
              }));
    // A battle of a kind needs nothing from the service but the fight it has counted.
    beginOwedFight();
}

void GameXueWei::showCounts(Counts counts) {
    counts_ = counts;
    setText("lbl_num", fmt::format("{}/{}", counts.battleCnt, kAcupointFightsPerDay));
}

void GameXueWei::fill(Counts counts, const Offer& offer) {
    showCounts(counts);
    const int price = acupointRefreshPrice(counts.freshCnt);
    find("nd_freshgold").setVisible(price > 0);
    find("lbl_free").setVisible(price == 0);
    setText("nd_freshgold/lbl_gold", std::to_string(price));

    // Slots count from 1 as the cards do, so offer[0] goes to item1. Each fill binds the buttons
    // to the kinds just drawn, captured by value because the loop variable ends with its turn.
    for (int slot = 1; const int kind : offer) {
        const std::string card = fmt::format("item{}", slot++);
        setPicture(card, acupointPictures::offerCard(kind));
        onClick(card + "/btn_battle", [this, kind] { challenge(kind); });
    }
}

void GameXueWei::driftClouds() {
    constexpr int kClouds = 4;
    constexpr double kStepPerFrame = 0.1;
    for (int number = 1; number <= kClouds; ++number) {
        Node& cloud = find(fmt::format("sp_cloud{}", number));
        cloud.everyFrame([&cloud](double) {
            // Half the screen plus half the cloud, with x taken from the middle: at widths 960 and
            // 240, a cloud that drifts past -600 reappears at 600, out of sight on the other side.
            const double outOfSight = (screenSize().width + cloud.size().width) / 2;
            const double x = cloud.position().x - kStepPerFrame;
            cloud.setX(x < -outOfSight ? outOfSight : x);
        });
    }
}

// The balance is tested on confirmation, not when asking, as it can change in between. If it is
// too low, pay is not called and no message is shown.
void GameXueWei::confirmPrice(int price, std::string question, std::function<void()> pay) {
    const auto payIfAble = [price, pay = std::move(pay)] {
        if (mSerData->data.yb >= price) pay();
    };
    mUIManager->showCommonTip(whileAlive(payIfAble), "", std::move(question));
}

void GameXueWei::askToRefresh() {
    const int price = acupointRefreshPrice(counts_.freshCnt);
    if (price == 0) return requestRefresh();
    confirmPrice(price, fmt::format("是否花费{}元宝刷新灵台？", price), [this] { requestRefresh(); });
}

void GameXueWei::settleSpends(WebService& web) {
    web.settleWith("refreshXueWei", [](GameData&, const PendingSpend&, const Reply& reply) -> std::any {
        if (!reply.ok()) return {};
        // Both parts are read before the charge, so a malformed reply throws with the balance
        // untouched. freshCnt includes this refresh, hence the price of one count lower: 3 pays
        // acupointRefreshPrice(2), and 0 is raised to 1 so that the argument stays at 0.
        const Draw draw{readCounts(reply.data()), readOffer(reply.data())};
        // The service charged by its own count, which after midnight or a lost reply is not the screen's.
        bookCharge(acupointRefreshPrice(std::max(draw.counts.freshCnt, 1) - 1));
        return draw;
    });
    web.settleWith("buyXueWei", [](GameData&, const PendingSpend&, const Reply& reply) -> std::any {
        if (!reply.ok()) return {};
        const Counts counts = readCounts(reply.data());
        bookCharge(kAcupointFightPrice);
        return counts;
    });
    // The service has counted the fight: its battle is owed until the screen begins it, now or when it opens next.
    web.settleWith("fightXueWei", [](GameData& game, const PendingSpend& spend, const Reply& reply) -> std::any {
        if (!reply.ok()) return {};
        const Counts counts = readCounts(reply.data());
        // Taken from the stored request, because by now the screen may have closed or kind_ may
        // have changed. A number out of range adds no fight, though the counts are still returned.
        const auto kind = static_cast<int>(spendNumber(spend.params, "k"));
        if (kind >= 1 && kind <= kAcupointCount) game.owed_acupoint_fights.push_back(kind);
        return counts;
    });
}

void GameXueWei::requestRefresh() {
    web().spend(game(), {.action = "refreshXueWei", .params = {web().deviceTime()}},
                [self = weakSelf<GameXueWei>()](const Reply&, const std::any& settled) {
                    const auto* draw = std::any_cast<Draw>(&settled);
                    if (const auto screen = self.lock(); screen && draw) screen->fill(draw->counts, draw->offer);
                });
}

void GameXueWei::requestExtraFight() {
    web().spend(game(), {.action = "buyXueWei", .params = {web().deviceTime()}},
                [self = weakSelf<GameXueWei>()](const Reply&, const std::any& settled) {
                    const auto* counts = std::any_cast<Counts>(&settled);
                    const auto screen = self.lock();
                    if (!screen || !counts) return;
                    screen->showCounts(*counts);
                    // Cleared as it is read, so one confirmed challenge leads to one fight request
                    // and later purchases only add to the count.
                    if (std::exchange(screen->preBattle_, false)) screen->requestFight(screen->kind_);
                });
}

void GameXueWei::challenge(int kind) {
    kind_ = kind;
    if (counts_.battleCnt > 0) return requestFight(kind);
    confirmPrice(kAcupointFightPrice, fmt::format("今日挑战次数已用完,是否\n花费{}元宝继续挑战？", kAcupointFightPrice),
                 [this] {
                     // Set on payment and not on the tap, so declining the question or lacking the
                     // balance leaves no fight waiting.
                     preBattle_ = true;
                     requestExtraFight();
                 });
}

void GameXueWei::requestFight(int kind) {
    web().spend(game(), {.action = "fightXueWei", .params = {{"k", kind}, web().deviceTime()}},
                [self = weakSelf<GameXueWei>(), kind](const Reply&, const std::any& settled) {
                    const auto* counts = std::any_cast<Counts>(&settled);
                    const auto screen = self.lock();
                    // A reply that outlasted the loading overlay may find a battle running, and newer counts: its
                    // battle follows that one.
                    if (!screen || !counts || screen->tryFind(kBattleName)) return;
                    screen->showCounts(*counts);
                    // The settler has already put this kind on the owed list; naming it here
                    // starts it ahead of older fights of other kinds.
                    screen->beginOwedFight(kind);
                });
}

void GameXueWei::beginOwedFight(std::optional<int> kind) {
    std::vector<int>& owed = game().owed_acupoint_fights;
    // Without a kind the oldest entry is taken. An empty list makes begin equal to end, which the
    // next line turns away.
    const auto fight = kind ? std::ranges::find(owed, *kind) : owed.begin();
    if (fight == owed.end() || tryFind(kBattleName)) return;
    // Copied first because erase invalidates the iterator. The list is saved without the entry
    // before the battle opens, so a restart in mid-battle does not grant the same fight again.
    const int begun = *fight;
    owed.erase(fight);
    game().save();
    fightXueWei(begun);
}

void GameXueWei::fightXueWei(int kind) {
    add<BattleXueWeiView>(game(), kind).setName(kBattleName);
}

void GameXueWei::xueweiBattleFinish() {
    // Must come before beginOwedFight, which would find the old battle and leave the remaining
    // owed fights unbegun.
    if (Node* battle = tryFind(kBattleName)) battle->removeFromParent();
    // The kills paid coins, and the hub beneath is not entered anew.
    fire(GameEvent::EVENT_REFRESH_GOLD);
    beginOwedFight();
}

}  // namespace tovrane
