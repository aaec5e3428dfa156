/*
 * Starts a run at a chosen difficulty or, in a mastered area, pays for a sweep. The day's count is
 * asked for on opening, checked locally on a tap, and then the spend is sent. Its reply goes first
 * to `settleSweep`, which takes the yb, carries out the sweep and returns a `Swept` inside a
 * `std::any`; the callback in `requestSweep` unpacks that to refresh the panel. Settling touches
 * no member of the panel, so it works whether or not the panel is still open.
 */
#include "screens/battle/BattleSelectMode.h"

#include <array>

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/Navigator.h"
#include "core/web/WebService.h"
#include "model/player/GameData.h"
#include "model/player/PendingSpend.h"
#include "model/player/Server.h"
#include "model/rules/Sweep.h"
#include "platform/widgets/Button.h"
#include "screens/battle/BonusTexts.h"
#include "screens/battle/DlgSweepResult.h"

namespace tovrane {
namespace {

struct AreaLook {
    const char* label;
    const char* emblem;
    const char* hardLocked;
};

// Indexed by the number of the area, so the rows have to stay in the order of `Area`.
constexpr std::array<AreaLook, kAreaCount> kAreaLooks{{
    {"（百层试炼）", "ui/emblem/tower.png", "通关普通难度后开启"},
    {"（地牢试炼）", "ui/emblem/dungeon.png", "通关普通难度后开启"},
    {"（竞技场试炼）", "ui/emblem/swords.png", "此处不设困难试炼"},
    {"（混沌试炼）", "ui/emblem/chaos.png", "此处不设困难试炼"},
}};

// The index of a button is cast to `Difficulty`, so the order here decides which run it starts.
constexpr std::array<const char*, kDifficultyCount> kModeButtons = {"btn_normal", "btn_hard", "btn_hard1"};

// A drop that was not kept gives only the full-bag tip, even if it is rare; a kept one is named
// only if it is rare.
void announce(const SweepResult& result) {
    for (const auto& [item, kept] : result.drops) {
        if (!kept) {
            showTip("身上物品满了。");
        } else if (DlgSweepResult::isRare(*item)) {
            showTip(fmt::format("恭喜你获得 {}级装备【{}】", numberText(item->rank), item->name));
        }
    }
    if (result.gold > 0) showTip("获得铜币 +" + numberText(result.gold));
    showBonusTips(result.bonus);
}

/// What a sweep kept, and the sweeps used today by the service's count.
struct Swept {
    int used = 0;
    ItemList kept;
};

/// Runs the sweep of the area that was paid for.
std::any settleSweep(GameData& game, const PendingSpend& spend, const Reply& reply) {
    // The request counts areas from 1, the enum from 0: a `pid` of 1 becomes area 0. A failed
    // reply or an index out of range returns an empty `std::any`, with nothing paid or swept.
    const int area = static_cast<int>(spendNumber(spend.params, "pid")) - 1;
    if (!reply.ok() || area < 0 || area >= kAreaCount) return {};
    const double cost = reply.data().number("cost");
    const int used = reply.data()["sweep"].integer("cnt");

    // The amount is the one in the reply, not a price worked out here again.
    mSerData->data.yb -= cost;
    playEffect("God_sword1");
    showTip("花费元宝 -" + numberText(cost));
    const SweepResult result = sweep(game, *mSerData, context(), static_cast<Area>(area));
    announce(result);
    fire(GameEvent::EVENT_REFRESH_GOLD);
    return Swept{used, result.keptItems()};
}

}  // namespace

BattleSelectMode::BattleSelectMode(Area extra) : GamePanel("ccs/SelectModeNode.csb"), extra_(extra) {
    closeOn("btn_back");
    showYbIn("lbl_yb");
    for (int mode = 0; mode < kDifficultyCount; ++mode) {
        find(kModeButtons[mode]).onTap([this, mode] { startRun(static_cast<Difficulty>(mode)); });
    }
    onClick("btn_sweep", [this] { onSweepTapped(); });
}

void BattleSelectMode::onInit() {
    const AreaLook& look = kAreaLooks[number(extra_)];
    setText("lbl_mode", look.label);
    setPicture("img_emblem", look.emblem);
    for (int mode = 0; mode < kDifficultyCount; ++mode) {
        const int best = game().user.floorRecord(extra_, static_cast<Difficulty>(mode));
        find(kModeButtons[mode]).find<Label>("lbl_record").setText(best > 0 ? fmt::format("最高 {} 层", best) : "");
    }

    // Mastery opens the hard button and the sweep together. Without it the sweep count is not even
    // requested, and the hard button says why it is locked.
    const bool mastered = isMastered(game(), extra_);
    find<Button>("btn_hard").setEnabled(mastered);
    find("btn_hard/sp_tip").setVisible(mastered);
    if (mastered) {
        requestSweepInfo();
    } else {
        setText("btn_hard/lbl_desc", look.hardLocked);
    }
}

void BattleSelectMode::startRun(Difficulty mode) {
    // With nothing equipped the player gets a tip in place of the battle.
    if (game().user.equips.empty()) return mUIManager->showEnterBattleTip(game(), extra_, mode);
    mGameWorld->navigator().enterBattle(game(), extra_, mode);
}

void BattleSelectMode::requestSweepInfo() {
    web().get("getSweepInfo", {web().deviceTime()}, whileAlive([this](const Reply& reply) {
                  if (!reply.ok()) return;
                  // The count is stored before the button is shown, because `onSweepTapped` checks
                  // against it.
                  showSweepCount(reply.data().integer("cnt"));
                  setText("btn_sweep/lbl_gold", std::to_string(sweepPrice(extra_)));
                  find("btn_sweep").show();
                  find("lbl_hint").hide();
              }));
}

void BattleSelectMode::showSweepCount(int used) {
    sweepCnt_ = used;
    setText("lbl_cnt", fmt::format("{}/{}", used, mGameWorld->getServer().getBattleSweep()));
}

void BattleSelectMode::onSweepTapped() {
    const auto refusal = checkSweep(*mSerData, extra_, sweepCnt_);
    if (!refusal) return requestSweep();
    // Any refusal other than too few yb is reported as the daily limit, so a new `SweepRefusal`
    // value would need a branch of its own.
    if (refusal == SweepRefusal::TooFewYb) return mUIManager->showChargeTipDialog(Shortage::Yb);
    mUIManager->showCommonTip({}, "", "今日的扫荡次数已经用完\n提升VIP等级\n每天可以扫荡更多次");
}

void BattleSelectMode::settleSpends(WebService& web) {
    // The name has to match the `action` sent by `requestSweep`.
    web.settleWith("sweep", settleSweep);
}

void BattleSelectMode::requestSweep() {
    const auto show = [screen = weakSelf<BattleSelectMode>()](const Reply&, const std::any& settled) {
        // The pointer form of `any_cast` gives null for the empty result of a failed settlement,
        // where the reference form would throw.
        const auto* swept = std::any_cast<Swept>(&settled);
        const auto self = screen.lock();
        if (!self || !swept) return;
        self->showSweepCount(swept->used);
        if (!swept->kept.empty()) self->add<DlgSweepResult>(swept->kept);
    };
    web().spend(game(), {.action = "sweep", .params = {{"pid", number(extra_) + 1}, web().deviceTime()}}, show);
}

}  // namespace tovrane
