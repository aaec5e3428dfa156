/*
 * Runs the cultivation screen around one record that the web service owns. Free actions go through
 * request, which stores the answering record; starts and level-ups go through spend, whose
 * settlers store it and book the price even with the screen closed. Both ways meet in shownBy,
 * which redraws from the record and then runs the action's own step. A local countdown moves the
 * time label between replies, while record.running() alone picks the panel shown.
 */
#include "screens/growth/GameXiuLian.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/utility.h"
#include "model/player/GameData.h"
#include "model/player/PendingSpend.h"
#include "model/player/Server.h"
#include "model/rules/Cultivation.h"
#include "platform/actions/Actions.h"
#include "platform/scene/ProgressBar.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "screens/growth/HeldButtons.h"
#include "tables/GameTemplate.h"

namespace tovrane {
namespace {

constexpr auto kModeButtons = std::to_array<std::pair<std::string_view, CultivationMode>>({
    {"btn_xiulian1", CultivationMode::Normal},
    {"btn_xiulian2", CultivationMode::Focused},
    {"btn_xiulian3", CultivationMode::Leaping},
});

constexpr auto kBonusLabels = std::to_array<std::pair<std::string_view, double StatColumns::*>>({
    {"lbl_maxhp", &StatColumns::max_hp},
    {"lbl_hit", &StatColumns::hit},
    {"lbl_damage", &StatColumns::damage},
    {"lbl_avoid", &StatColumns::avoid},
    {"lbl_armor", &StatColumns::armor},
    {"lbl_speed", &StatColumns::speed},
});

constexpr const char* kDoneForToday = "今日修炼已完成，请明日再来。";

// The sheet loads in the background, so the animation is built in the callback, once its frames
// exist. The sprite is held by reference and may be gone by then, hence whileAlive. A cycle lasts
// frames times secondsPerFrame: 16 at 0.2 gives 3.2 seconds.
void loopOnceLoaded(Node& sprite, std::string_view sheet, std::string pattern, int frames, double secondsPerFrame) {
    Resources& resources = Stage::current().resources();
    const auto loop = [&sprite, &resources, pattern = std::move(pattern), frames, secondsPerFrame] {
        sprite.run(act::forever(act::animate(resources.makeAnimation(pattern, frames, secondsPerFrame))));
    };
    resources.loadSheetInBackground(sheet, sprite.whileAlive(loop));
}

/// Replaces the copy of the record with the one that answers, and returns it.
CultivationRecord storeRecord(const Reply& reply) {
    // Parsed and checked before the copy is touched, so a malformed reply throws and leaves the
    // old record standing.
    const auto record = CultivationRecord::fromJson(reply.data()["xiulian"].json());
    if (!record) throw MalformedReply("the cultivation record is missing");
    mSerData->data.xiulian = record;
    return *record;
}

// Charges only when the record carries a cost, and takes the price from the mode in the reply, not
// from the button tapped.
void bookStart(const CultivationRecord& record) {
    if (record.cost <= 0) return;
    if (const int price = cultivationPrice(static_cast<CultivationMode>(record.mode)); price > 0) {
        mSerData->data.yb -= price;
        showTip(fmt::format("消耗元宝 -{}", price));
    }
    fire(GameEvent::EVENT_REFRESH_GOLD);
}

void explainRefusedStart(const Reply& reply) {
    constexpr int kBudgetUsed = -1;
    if (reply.is(kBudgetUsed)) showTip(kDoneForToday);
}

void congratulate(const CultivationRecord& record) {
    if (const LightAttributeRow* level = gamedata::data().lightattribute.find(record.level))
        showTip(fmt::format("恭喜你修炼到了【{}】", level->name));
}

// The empty result of a refusal tells shownBy that nothing was settled, so neither the record nor
// the screen changes.
std::any settleStart(GameData& /*game*/, const PendingSpend& /*spend*/, const Reply& reply) {
    if (!reply.ok()) {
        explainRefusedStart(reply);
        return {};
    }
    const CultivationRecord record = storeRecord(reply);
    bookStart(record);
    return record;
}

std::any settleLevelUp(GameData& /*game*/, const PendingSpend& /*spend*/, const Reply& reply) {
    if (!reply.ok()) {
        showTip("你的修炼经验不足");
        return {};
    }
    const CultivationRecord record = storeRecord(reply);
    congratulate(record);
    return record;
}

}  // namespace

void GameXiuLian::settleSpends(WebService& web) {
    web.settleWith("startXiulian", settleStart);
    web.settleWith("upXiulian", settleLevelUp);
}

GameXiuLian::GameXiuLian() : GamePanel("ccs/xiulianNode.csb") {
    closeOn("btn_back");
    showYbIn("lbl_balance");
    showWhileHeld(find("btn_help"), find("img_help"));
    for (const auto& [button, mode] : kModeButtons) onClick(button, [this, mode = mode] { chooseMode(mode); });
    onClick("btn_close", [this] { stop(); });
    onClick("btn_levelup", [this] { levelUp(); });

    loopOnceLoaded(find("sp_xwbg_eff"), "effects/xiuweiEffect", "xwbg_eff%d.png", 16, 0.2);
    loopOnceLoaded(find("sp_xlz"), "effects/xiulianzhong", "xiulianzhong_%d.png", 4, 0.25);
}

void GameXiuLian::onInit() {
    request("getXiulianInfo", [](GameXiuLian& screen, const CultivationRecord& record) {
        if (record.running()) screen.startTimmer(record.holdtime);
    });
}

// A reply may come after the screen is gone, hence the weak pointer. any_cast yields null for the
// empty value of a refused spend, so neither the redraw nor the extra step runs then.
WebService::Shown GameXiuLian::shownBy(Show show) {
    return [self = weakSelf<GameXiuLian>(), show = std::move(show)](const Reply&, const std::any& settled) {
        const auto* record = std::any_cast<CultivationRecord>(&settled);
        const auto screen = self.lock();
        if (!screen || !record) return;
        screen->onRefresh(*record);
        if (show) show(*screen, *record);
    };
}

void GameXiuLian::request(std::string_view action, Show show) {
    // Not bound to the screen's life: the record is stored even if the screen has closed, and only
    // the showing is dropped.
    web().get(action, {web().deviceTime("ts")}, [shown = shownBy(std::move(show))](const Reply& reply) {
        if (reply.ok()) shown(reply, storeRecord(reply));
    });
}

void GameXiuLian::spend(std::string_view action, Params params, Show show) {
    params.push_back(web().deviceTime("ts"));
    web().spend(game(), {.action = std::string(action), .params = std::move(params)}, shownBy(std::move(show)));
}

void GameXiuLian::chooseMode(CultivationMode mode) {
    const auto& record = mSerData->data.xiulian;
    if (!record) return;
    if (isBudgetUsed(*record)) return showTip(kDoneForToday);
    if (mode == CultivationMode::Leaping && !mGameWorld->getServer().getVipXiulianOpen())
        return showTip("VIP3以上开启");

    const int price = priceToStart(*record, mode);
    if (price == 0) return start(mode);
    const auto pay = [this, mode, price] {
        // The balance is read when the player confirms, since it may have changed while the
        // question stood; the price stays the one quoted.
        if (mSerData->data.yb < price) return showTip(fmt::format("需要{}元宝，你的元宝不足。", price));
        start(mode);
    };
    mUIManager->showCommonTip(whileAlive(pay), "", fmt::format("确定花费{}元宝\n进行修炼？", price));
}

void GameXiuLian::start(CultivationMode mode) {
    spend("startXiulian", {{"m", static_cast<int>(mode)}},
          [](GameXiuLian& screen, const CultivationRecord& record) { screen.startTimmer(record.time); });
}

void GameXiuLian::stop() {
    request("stopXiulian", [](GameXiuLian& screen, const CultivationRecord&) { screen.stopTimmer(); });
}

void GameXiuLian::levelUp() {
    const auto& record = mSerData->data.xiulian;
    const auto needed = record ? expForNextLevel(*record) : std::nullopt;
    if (!needed) return;
    if (record->exp < *needed) return showTip("你的修为值不足");
    spend("upXiulian", {}, {});
}

void GameXiuLian::onRefresh(const CultivationRecord& record) {
    find("node_xiulian").setVisible(!record.running());
    find("node_xiulian1").setVisible(record.running());
    showTimeLeft(record.time);
    showLevel(record);
    // Modes numbered below the record's are disabled, while its own and higher ones stay open:
    // with record.mode at 2, a button numbered 1 is off and one numbered 2 is on.
    for (const auto& [button, mode] : kModeButtons)
        find<Button>(button).setEnabled(static_cast<int>(mode) >= record.mode);
}

void GameXiuLian::showLevel(const CultivationRecord& record) {
    const LightAttributeRow* level = gamedata::data().lightattribute.find(record.level);
    setText("lbl_jie", level ? level->name : "筑基0阶");
    for (const auto& [label, stat] : kBonusLabels) setText(label, numberText(level ? level->*stat : 0));

    const auto needed = expForNextLevel(record);
    setText("lbl_xwexp", numberText(record.exp));
    setText("lbl_xwneed", needed ? std::to_string(*needed) : "已达顶峰");
    // An exp of 50 with 200 needed fills 25 percent. Without a next level the bar is full and the
    // empty optional is not read.
    find<ProgressBar>("bar_exp").setPercent(needed ? 100 * record.exp / *needed : 100);
    auto& button = find<Button>("btn_levelup");
    button.setEnabled(needed.has_value());
    button.setTitle(needed ? "突破" : "已圆满");
}

void GameXiuLian::startTimmer(double secondsUsed) {
    // Cancels the old task first, so two countdowns never add seconds together. The new task must
    // be stored before tick is called, because tick cancels it through countdown_ when the day is
    // already used up.
    stopTimmer();
    secondsUsed_ = secondsUsed;
    countdown_ = every(1, [this] { tick(); });
    tick();
    // A chain still floating from an earlier run carries on under the new countdown; a second one
    // would add its moves to the first.
    if (!gourdAfloat_) huluAction();
}

void GameXiuLian::stopTimmer() {
    if (countdown_) countdown_->cancel();
    countdown_.reset();
}

// The label reaches zero at exactly the day's length, and the tick after that cancels the task.
// The handle is kept, so countdown_ still reads as set and the gourd floats on until a stop.
void GameXiuLian::tick() {
    showTimeLeft(++secondsUsed_);
    if (secondsUsed_ > kCultivationSecondsPerDay) countdown_->cancel();
}

void GameXiuLian::showTimeLeft(double secondsUsed) {
    const double left = std::clamp<double>(kCultivationSecondsPerDay - secondsUsed, 0, kCultivationSecondsPerDay);
    setText("lbl_time", utility::format_time(static_cast<std::int64_t>(left)));
}

// The offsets 50, -80 and 30 add up to 0, so each round of 15 seconds ends where it began. The
// flag is renewed only between rounds: after a stop the gourd finishes its round before it rests.
void GameXiuLian::huluAction() {
    gourdAfloat_ = countdown_.has_value();
    if (!gourdAfloat_) return;
    find("sp_hulu").run(act::sequence({
        act::moveBy(4, {0, 50}, Ease::BackOut),
        act::moveBy(8, {0, -80}, Ease::BackOut),
        act::moveBy(3, {0, 30}, Ease::BackOut),
        act::call([this] { huluAction(); }),
    }));
}

}  // namespace tovrane
