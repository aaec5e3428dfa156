#include "screens/growth/GameXiuLian.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/utility.h"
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

void loopOnceLoaded(Node& sprite, std::string_view sheet, std::string pattern, int frames, double secondsPerFrame) {
    Resources& resources = Stage::current().resources();
    const auto loop = [&sprite, &resources, pattern = std::move(pattern), frames, secondsPerFrame] {
        sprite.run(act::forever(act::animate(resources.makeAnimation(pattern, frames, secondsPerFrame))));
    };
    resources.loadSheetInBackground(sheet, sprite.whileAlive(loop));
}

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

}  // namespace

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
    const auto resume = [this](const CultivationRecord& record) {
        if (record.running()) startTimmer(record.holdtime);
    };
    request("getXiulianInfo", {}, {.show = resume});
}

void GameXiuLian::request(std::string_view action, Params params, Outcome outcome) {
    params.push_back(web().deviceTime("ts"));
    auto effect = [self = weakSelf<GameXiuLian>(), outcome = std::move(outcome)](const Reply& reply) {
        if (!reply.ok()) {
            if (outcome.refused) outcome.refused(reply);
            return;
        }
        const auto record = CultivationRecord::fromJson(reply.data()["xiulian"].json());
        if (!record) throw MalformedReply("the cultivation record is missing");
        mSerData->data.xiulian = record;
        if (outcome.apply) outcome.apply(*record);

        const auto screen = self.lock();
        if (!screen) return;
        screen->onRefresh(*record);
        if (outcome.show) outcome.show(*record);
    };
    web().get(action, std::move(params), std::move(effect));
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
        if (mSerData->data.yb < price) return showTip(fmt::format("需要{}元宝，你的元宝不足。", price));
        start(mode);
    };
    mUIManager->showCommonTip(whileAlive(pay), "", fmt::format("确定花费{}元宝\n进行修炼？", price));
}

void GameXiuLian::start(CultivationMode mode) {
    request("startXiulian", {{"m", static_cast<int>(mode)}},
            {.apply = bookStart,
             .show = [this](const CultivationRecord& record) { startTimmer(record.time); },
             .refused = explainRefusedStart});
}

void GameXiuLian::stop() {
    request("stopXiulian", {}, {.show = [this](const CultivationRecord&) { stopTimmer(); }});
}

void GameXiuLian::levelUp() {
    const auto& record = mSerData->data.xiulian;
    const auto needed = record ? expForNextLevel(*record) : std::nullopt;
    if (!needed) return;
    if (record->exp < *needed) return showTip("你的修为值不足");
    request("upXiulian", {}, {.apply = congratulate, .refused = [](const Reply&) { showTip("你的修炼经验不足"); }});
}

void GameXiuLian::onRefresh(const CultivationRecord& record) {
    find("node_xiulian").setVisible(!record.running());
    find("node_xiulian1").setVisible(record.running());
    showTimeLeft(record.time);
    showLevel(record);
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
    find<ProgressBar>("bar_exp").setPercent(needed ? 100 * record.exp / *needed : 100);
    auto& button = find<Button>("btn_levelup");
    button.setEnabled(needed.has_value());
    button.setTitle(needed ? "突破" : "已圆满");
}

void GameXiuLian::startTimmer(double secondsUsed) {
    stopTimmer();
    secondsUsed_ = secondsUsed;
    countdown_ = every(1, [this] { tick(); });
    tick();
    if (!gourdAfloat_) huluAction();
}

void GameXiuLian::stopTimmer() {
    if (countdown_) countdown_->cancel();
    countdown_.reset();
}

void GameXiuLian::tick() {
    showTimeLeft(++secondsUsed_);
    if (secondsUsed_ > kCultivationSecondsPerDay) countdown_->cancel();
}

void GameXiuLian::showTimeLeft(double secondsUsed) {
    const double left = std::clamp<double>(kCultivationSecondsPerDay - secondsUsed, 0, kCultivationSecondsPerDay);
    setText("lbl_time", utility::format_time(static_cast<std::int64_t>(left)));
}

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
