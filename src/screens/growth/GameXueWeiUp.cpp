/*
 * Shows one acupoint at a time and raises it with pills, working on the player's local data
 * without a web request. A tap on a tab sets selected_ through onRefreshView, and showProgress and
 * raise both read it. A successful raise is saved and then redraws just the progress part, since
 * the tab pictures, chart and pill name depend on the kind alone.
 */
#include "screens/growth/GameXueWeiUp.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "model/player/GameData.h"
#include "model/rules/Acupoints.h"
#include "platform/widgets/Button.h"
#include "screens/growth/AcupointPictures.h"
#include "tables/GameTemplate.h"

namespace tovrane {
namespace {

// Joins only the stats above zero, in the order of the captions and with no separator: a step with
// speed and hit gives 速度 and its number, then 命中 and its number.
std::string getPropName(const AcupointRow& step) {
    constexpr auto kCaptions = std::to_array<std::pair<std::string_view, double StatColumns::*>>({
        {"最大HP ", &StatColumns::max_hp},
        {"速度", &StatColumns::speed},
        {"伤害", &StatColumns::damage},
        {"命中", &StatColumns::hit},
        {"闪避", &StatColumns::avoid},
        {"护甲", &StatColumns::armor},
    });
    std::string text;
    for (const auto& [caption, stat] : kCaptions) {
        if (step.*stat > 0) text.append(caption).append(numberText(step.*stat));
    }
    return text;
}

// For a normal trial with des X and lv 2 the tip reads 通关普通X试炼后开启2重; in other modes X stands
// alone.
std::string closedGateTip(const AcupointUnlockRow& gate) {
    // The names of the harder trials carry their difficulty already.
    const bool normal = gate.mode == number(Difficulty::Normal);
    return fmt::format("通关{}后开启{}重", normal ? fmt::format("普通{}试炼", gate.des) : gate.des, gate.lv);
}

std::string tabName(int kind) {
    return fmt::format("node_tap/img{}", kind);
}

}  // namespace

GameXueWeiUp::GameXueWeiUp() : GamePanel("ccs/XueWeiUpNode.csb") {
    closeOn("btn_back");
    onClick("btn_up", [this] { raise(); });
    for (int kind = 1; kind <= kAcupointCount; ++kind) find(tabName(kind)).onTap([this, kind] { onRefreshView(kind); });
}

void GameXueWeiUp::onRefreshView(int kind) {
    selected_ = kind;
    for (int tab = 1; tab <= kAcupointCount; ++tab) setPicture(tabName(tab), acupointPictures::tab(tab, tab == kind));
    setPicture("img_hero", acupointPictures::chart(kind));
    setPicture("img_icon", acupointPictures::pill(kind));
    setText("lbl_pill", gamedata::data().item.at(acupointPill(kind)).name);
    showProgress();
}

void GameXueWeiUp::showProgress() {
    const AcupointProgress progress = acupointProgress(game().user, selected_);
    // current may be null when no step has been taken and next is null at the top, so each use
    // below tests its pointer first.
    const auto& [level, current, next] = progress;

    setPicture("img_chong", fmt::format("ccs/res/xuewei/{}c.png", current ? current->lv : 1));
    for (int star = 1; star <= kStarsPerTier; ++star)
        find(fmt::format("dot{}", star)).setVisible(star <= progress.stars());
    setText("lbl_name", current ? current->name : "");
    setText("lbl_prop", current ? getPropName(*current) : "");
    find("lbl_empty").setVisible(!current);

    const int pills = game().user.shopItemCount(acupointPill(selected_));
    setText("lbl_num", next ? fmt::format("{}/{}", pills, next->itemNum) : "已达顶峰");
    auto& button = find<Button>("btn_up");
    button.setEnabled(next != nullptr);
    button.setTitle(next ? "升级" : "已圆满");
}

void GameXueWeiUp::raise() {
    switch (raiseAcupoint(game(), selected_)) {
        case AcupointRaise::AtTheTop: return;
        case AcupointRaise::TooFewPills: return showTip("材料不足");
        case AcupointRaise::TierClosed:
            // The gate is that of the step just refused. The top has its own case above, so next
            // is expected to be set here.
            return showTip(closedGateTip(gateOf(*acupointProgress(game().user, selected_).next)));
        case AcupointRaise::Done: game().save(); return showProgress();
    }
}

}  // namespace tovrane
