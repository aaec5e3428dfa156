/*
 * Loads the challenge counter and the ranking with two independent requests, so that either can
 * fail without the other. The ranking fills the podium and the list, after which a fight still
 * owed to the player may begin. Buying a challenge goes through a confirmation and a spend, and
 * its reply renews the counter.
 */
#include "screens/economy/GameLadder.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/Globals.h"
#include "core/Pictures.h"
#include "core/web/WebService.h"
#include "model/player/GameData.h"
#include "model/rules/Ladder.h"
#include "model/rules/Prices.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/widgets/ListView.h"
#include "screens/economy/LadderItem.h"
#include "screens/economy/LadderRequests.h"

namespace tovrane {
namespace {

constexpr int kPodiumPlaces = 3;

/// From [key, position, record]; a robot's record may be left out.
LadderEntry readEntry(const ReplyValue& value) {
    const std::vector<ReplyValue> fields = value.list();
    // The position is required, the record is not: two fields are enough, while one alone makes
    // the whole reply malformed.
    if (fields.size() < 2) throw MalformedReply("a ladder entry has no position");

    LadderEntry entry{.rank = fields[1].integer(), .robot = isRobotKey(fields[0].text())};
    if (entry.robot) {
        // A robot is named after its position, and any record sent with it is ignored.
        entry.info.uname = robotTitle(entry.rank);
    } else if (fields.size() > 2 && !fields[2]["uid"].isNull()) {
        entry.info = Portrait::read(fields[2]);
    }
    return entry;
}

std::vector<LadderEntry> readEntries(const ReplyValue& value) {
    std::vector<LadderEntry> entries;
    for (const ReplyValue& entry : value.list()) entries.push_back(readEntry(entry));
    return entries;
}

}  // namespace

GameLadder::GameLadder() : GamePanel("ccs/LadderNode.csb") {
    closeOn("btn_back");
    showYbIn("lbl_myyb");
    onClick("btn_add", [this] { offerPurchase(); });
}

void GameLadder::onInit() {
    web().get("getMyLadderInfo", {}, whileAlive([this](const Reply& reply) {
                  if (reply.ok()) showCounter(reply.data().integer("cnt"), reply.data().integer("buycnt"));
              }));
    web().get("getLadderRank", {}, whileAlive([this](const Reply& reply) {
                  if (!reply.ok()) return;
                  const ReplyValue data = reply.data();
                  // A null `my` becomes 0, which `onRefresh` shows as not ranked.
                  const int my = data["my"].isNull() ? 0 : data.integer("my");
                  const std::vector<LadderEntry> list = readEntries(data["list"]);
                  onRefresh(list, readEntries(data["top"]), my);
                  beginOwedFight(list);
              }));
}

void GameLadder::beginOwedFight(const std::vector<LadderEntry>& list) {
    const std::optional<OwedLadderFight> owed = game().owed_ladder_fight;
    // A position of 0 names no opponent, so there is nothing to begin.
    if (!owed || owed->rank == 0) return;
    // Position and player must both match: the same player at another position, or another player
    // at that position, is not the owed opponent.
    const auto isOwed = [&](const LadderEntry& entry) {
        return entry.rank == owed->rank && entry.info.uid == owed->uid;
    };
    // A win over a position that is not on offer today would not count.
    if (std::ranges::none_of(list, isOwed)) return keepLadderFightForAnotherOpponent(game());
    requestLadderFight(game(), {owed->rank, owed->uid, weakSelf()});
}

void GameLadder::showCounter(int cnt, int buycnt) {
    setText("lbl_num", fmt::format("{}/{}", cnt, kLadderChallengesPerDay));
    // Kept for `offerPurchase`, which derives both the purchase limit and the next price from it.
    buyLadderCnt_ = buycnt;
}

void GameLadder::onRefresh(const std::vector<LadderEntry>& list, const std::vector<LadderEntry>& top, int my) {
    setText("node_me/lbl_rank", my > 0 ? std::to_string(my) : "未上榜");

    auto& rows = find<ListView>("list");
    rows.clear();
    // Walks backwards to put the best position on top: positions 9, 7, 5 are listed as 5, 7, 9.
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry)
        rows.add<LadderItem>(entry->info, game(), entry->rank, weakSelf());
    // The player's own row closes the list and has no battle button, since it is no opponent.
    rows.add<LadderItem>(Portrait{.uid = mSerData->data.id, .uname = game().user.name}, game(), my).hideBattleBtn();
    find("empty_hint").setVisible(list.empty());

    // With fewer than three entries the remaining stands are left untouched: two entries fill
    // places 1 and 2.
    for (int place = 1; place <= std::min<int>(kPodiumPlaces, std::ssize(top)); ++place)
        showOnPodium(place, top[place - 1]);
}

void GameLadder::showOnPodium(int place, const LadderEntry& entry) {
    const Node& stand = find(fmt::format("node{}", place));
    const Portrait& info = entry.info;
    stand.find<Label>("lbl_name")
        .setText(entry.robot ? std::string(robotTitle(place)) : info.uname + "\n" + info.idText());

    // Without pictures for the character, the stand keeps its image and gets no head either.
    const auto hero = heroPictures(info.charId);
    if (!hero) return;
    stand.find<Sprite>("img").setPicture(hero->figure);
    if (!entry.robot) info.showHeadIn(stand);
}

void GameLadder::offerPurchase() {
    if (!mayBuyLadderChallenge(buyLadderCnt_)) return showTip("购买次数已达上限，提升vip可增加次数");
    // The confirmation may outlive the ladder; `whileAlive` then keeps it from sending the
    // purchase.
    mUIManager->showCommonTip(whileAlive([this] { requestPurchase(); }), "",
                              fmt::format("是否花费{}元宝,\n购买挑战次数？", ladderChallengePrice(buyLadderCnt_)));
}

void GameLadder::requestPurchase() {
    web().spend(game(), {.action = "buyMyLadderInfo"},
                [screen = weakSelf<GameLadder>()](const Reply& reply, const std::any& settled) {
                    const auto self = screen.lock();
                    // Both numbers come from the reply, so the panel never counts a purchase by
                    // itself. `settled` is empty if the purchase was not booked.
                    if (self && settled.has_value())
                        self->showCounter(reply.data().integer("cnt"), reply.data().integer("buycnt"));
                });
}

}  // namespace tovrane
