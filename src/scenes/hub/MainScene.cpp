#include "scenes/hub/MainScene.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "base/NumberText.h"
#include "base/Utf8.h"
#include "core/Globals.h"
#include "core/NativeShell.h"
#include "core/Pictures.h"
#include "core/TimeManager.h"
#include "core/utility.h"
#include "core/web/WebService.h"
#include "core/widgets/clocktimer.h"
#include "model/player/Server.h"
#include "model/rules/Grants.h"
#include "model/rules/Unlocks.h"
#include "model/save/FileCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "scenes/hub/HubRequests.h"
#include "tables/GameTemplate.h"

namespace tovrane {

namespace {

constexpr double kGrantDelaySeconds = 1;
constexpr double kVideoRewardCoins = 1500;
/// From the screen's lower-left corner.
constexpr Vec2 kClockPosition{25, 87};

enum class WhileLocked { Hidden, Dimmed };

struct Lock {
    std::string_view control;
    Feature feature;
    WhileLocked look;
};

constexpr auto kLocks = std::to_array<Lock>({
    {"btn_ladder", Feature::Ladder, WhileLocked::Hidden},
    {"btn_forge", Feature::Forge, WhileLocked::Dimmed},
    {"btn_area", Feature::Arena, WhileLocked::Dimmed},
    {"btn_ware", Feature::Warehouse, WhileLocked::Hidden},
    {"btn_extra", Feature::Dungeon, WhileLocked::Dimmed},
    {"btn_qifu", Feature::Blessing, WhileLocked::Dimmed},
    {"btn_rank", Feature::Rankings, WhileLocked::Hidden},
    {"btn_xiulian", Feature::Cultivation, WhileLocked::Hidden},
    {"btn_archive", Feature::Acupoints, WhileLocked::Hidden},
    {"btn_chaos", Feature::Chaos, WhileLocked::Dimmed},
    {"btn_pet", Feature::Pets, WhileLocked::Hidden},
});

struct Glow {
    std::string_view control;
    std::string_view animation;
    double scale = 1;
    double rotation = 0;
};

constexpr auto kGlows = std::to_array<Glow>({
    {"btn_battle", "btnFireAnim", 3},
    {"img_head", "roundEffectAnim"},
    {"btn_equip", "btnEquipAnim", 1, 90},
    {"btn_forge", "btnEquipAnim", 1, 90},
    {"btn_qifu", "btnEquipAnim", 1, 90},
    {"btn_ware", "btnEquipAnim", 1, 90},
    {"btn_pet", "btnEquipAnim", 1, 90},
    {"btn_7day", "btnactivityAnim"},
    {"btn_xinshou", "btnactivityAnim"},
    {"btn_yaoqing", "btnactivityAnim"},
    {"btn_qqfl", "btnactivityAnim"},
    {"btn_shop", "shopIconeffAnim"},
    {"btn_lottery", "lotteryIconeffAnim"},
    {"btn_bag", "bagIconeffAnim"},
});

/// The mark on the coin counter that says it pays for a video.
void addVideoMark(Node& counter) {
    Resources& resources = Stage::current().resources();
    resources.loadSheet("effects/ggiconeff");
    resources.addAnimation("videoMarkAnim", resources.makeAnimation("gg_f0%d.png", 5, 0.2));
    utility::addLoopingEffect(counter.find("video_mark"), "videoMarkAnim");
}

/// On a screen shorter than the design, the top bar and the cards close in on the hero from both sides. Shrinks the
/// hero and its pedestal into the room left between them, towards the cards, so that the pedestal still stands on the
/// tower's card as it does in the design.
void fitStage(Node& stage, const Node& topBar, const Node& card) {
    const float lacking = Stage::kReferenceHeight - screenSize().height;
    if (lacking <= 0) return;
    const float room = topBar.worldBox().y - card.worldBox().top();
    const float scale = room / (room + lacking);
    const float cardTop = stage.parent()->toLocal({0, card.worldBox().top()}).y;
    const float designCardTop = cardTop - lacking / 2;
    stage.setScale(scale);
    stage.setPosition({stage.position().x, cardTop - designCardTop * scale});
}

/// The largest type, from `smallest` up to `largest`, in which `fits`, given that it fits in the smallest.
template <class Fits>
double largestTypeThatFits(double smallest, double largest, const Fits& fits) {
    if (fits(largest)) return largest;
    // Twenty halvings leave a few millionths of a point.
    for (int step = 0; step < 20; ++step) {
        const double middle = (smallest + largest) / 2;
        (fits(middle) ? smallest : largest) = middle;
    }
    return smallest;
}

/// What stands level with the counters at the bar's start, in the bar: the name and its id tag, which start at
/// `nameStart` and have `nameRoom` as the layout drew it, and the VIP badge under them.
struct BarHead {
    Label& label;
    std::string_view name;
    std::string_view tag;
    float nameStart;
    float nameRoom;
    float badgeEnd;
};

/// Writes the name and its id within `room`: in the label's own type, or smaller down to its smallest, which the
/// layout keeps legible. Where even that is too wide, the name gives up characters from its end to an ellipsis; the
/// id, which players quote to each other, is kept whole.
void writeName(const BarHead& head, float room) {
    head.label.setMaxWidth(room);
    head.label.setText(std::string(head.name).append(head.tag));
    for (int kept = SubStringGetTotalIndex(head.name) - 1; kept >= 0 && head.label.size().width > room; --kept)
        head.label.setText((kept > 0 ? SubStringUTF8(head.name, 1, kept) : std::string()).append("…").append(head.tag));
}

/// Side by side at the end of the bar, the coins just before the ingots, both in one type: their own where the bar
/// holds it beside the name, or smaller down to the smallest. Where even that is too wide, the name shrinks into what
/// they leave it; only where that is less than a short name needs in the smallest type do they stand one above the
/// other at the right, each in the type its own room gives it.
void arrangeCounters(const Counter& gold, const Counter& yb, Vec2 ybAt, const BarHead& head) {
    // Between the name or the badge and the coins' icon.
    constexpr float kClearance = 6;
    // Between the coins' video mark, which has a clear rim, and the ingots' icon.
    constexpr float kGap = 2;
    // About what a name of three characters and a five-digit id needs in the smallest type.
    constexpr float kNameRoomAtLeast = 150;

    const Counter::Overhang goldOut = gold.overhang();
    const Counter::Overhang ybOut = yb.overhang();
    // Where the row starts when it ends where the layout drew the ingots.
    const auto rowStart = [&](double type) {
        return ybAt.x -
               (goldOut.left + gold.widthIn(type) + goldOut.right + kGap + ybOut.left + yb.widthIn(type) + ybOut.right);
    };
    const auto placeRow = [&](double type) {
        gold.drawIn(type);
        yb.drawIn(type);
        yb.pill().setPosition({ybAt.x - ybOut.right, ybAt.y});
        const float ybStart = yb.pill().position().x - yb.pill().size().width - ybOut.left;
        gold.pill().setPosition({ybStart - kGap - goldOut.right, ybAt.y});
    };

    writeName(head, head.nameRoom);
    const float headEnd = std::max(head.nameStart + static_cast<float>(head.label.size().width), head.badgeEnd);
    const auto fitsBesideName = [&](double type) { return rowStart(type) >= headEnd + kClearance; };
    const double smallest = std::max(gold.smallestType(), yb.smallestType());
    if (fitsBesideName(smallest)) {
        placeRow(largestTypeThatFits(smallest, std::min(gold.fullType(), yb.fullType()), fitsBesideName));
        return;
    }
    const float nameEnd = rowStart(smallest) - kClearance;
    if (nameEnd >= std::max(head.nameStart + kNameRoomAtLeast, head.badgeEnd)) {
        writeName(head, nameEnd - head.nameStart);
        placeRow(smallest);
        return;
    }
    constexpr float kRise = 14;
    constexpr float kDrop = 36;
    // Keeps the video mark at the end of the coins on the screen.
    constexpr float kInset = 7;
    gold.pill().setPosition({ybAt.x - kInset, ybAt.y + kRise});
    yb.pill().setPosition({ybAt.x - kInset, ybAt.y - kDrop});
}

}  // namespace

MainScene::MainScene()
    : BaseScene("MainScene"),
      game_(mFileCache->getCache()),
      layout_(add<LayoutNode>("ccs/MainNode.csb")),
      gold_(layout_.find<Label>("txt_gold")),
      yb_(layout_.find<Label>("txt_yb")),
      ybAt_(yb_.pill().position()),
      nameRoom_(static_cast<float>(layout_.find<Label>("txt_name").maxWidth())),
      clocktimer_(add<clocktimer>()) {
    layout_.centerOnScreen();
    fitStage(find("node_stage"), find("img_top_bar"), find("btn_battle"));
    clocktimer_.setPosition(kClockPosition);

    find("gold").onTap(nativeShell::showRewardedVideo);
    find("yb").onTap(nativeShell::showRewardedVideo);
    addVideoMark(find("gold"));
    wirePanels();

    using namespace GameEvent;
    layout_.listen(EVENT_REFRESH_GOLD, [this] { onRefreshGold(); });
    layout_.listen(EVENT_REFRESH_HEAD, [this] { onRefreshHead(); });
    layout_.listen(EVENT_REFRESH_MAXHP, [this] { refreshHeadFrame(); });
    layout_.listen(EVENT_REWARD_AD_GOLD, [this] { payVideoReward(); });
    layout_.listen(EVENT_LEAVE_GAME, [this] { game_.save(); });
    layout_.listen(EVENT_REFRESH_DAILY_TASK, [this] { onClockSynchronised(); });
}

void MainScene::onEnter() {
    playMusic("zhujiemian");
    game_.lasttime = now();
    applyUnlocks();
    startEffects();
    onRefreshHead();
    onRefreshTequan();
    refreshHeadFrame();
    game_.user.initDailyTask();
    refreshDailyTask(game_);

    mGameWorld->getServer().initVipLevel();
    layout_.setPicture("img_vip", vipBadge(mSerData->data.vipLevel));
    onRefreshGold();

    // A spend that an earlier launch left unanswered is asked for again here, where its goods' tips are seen.
    web().resumeSpends(game_);
    after(kGrantDelaySeconds, [this] { requestGetChargeGold(game_); });
    mGameWorld->getTimeManager().startTimer();
}

void MainScene::onExit() {
    mUIManager->hideLoadingHUD();
    game_.save();
}

void MainScene::applyUnlocks() {
    for (const auto& [control, feature, look] : kLocks) {
        Button& button = find<Button>(control);
        const bool open = isUnlocked(game_, feature);
        look == WhileLocked::Hidden ? button.setVisible(open) : button.setEnabled(open);
    }
}

void MainScene::startEffects() {
    for (const Glow& glow : kGlows) {
        Node& control = find(glow.control);
        const auto* button = dynamic_cast<const Button*>(&control);
        if (!control.visible() || (button != nullptr && !button->enabled())) continue;
        Sprite& effect = utility::addLoopingEffect(control, glow.animation);
        effect.setScale(glow.scale);
        effect.setRotation(glow.rotation);
    }
}

void MainScene::onRefreshGold() {
    gold_.show(game_.user.gold);
    yb_.show(mSerData->data.yb);
    const Node& bar = *gold_.pill().parent();
    const auto inBar = [&bar](float x) { return bar.toLocal({x, 0}).x; };
    auto& name = layout_.find<Label>("txt_name");
    const std::string tag = fmt::format("(ID:{})", mSerData->data.id);
    arrangeCounters(
        gold_, yb_, ybAt_,
        {name, game_.user.name, tag, inBar(name.worldBox().x), nameRoom_, inBar(find("btn_vip").worldBox().right())});
}

void MainScene::onRefreshHead() {
    const std::optional<HeroPictures> pictures = heroPictures(game_.user.charId);
    if (!pictures) return;
    layout_.setPicture("img_head", pictures->head);
    layout_.setPicture("img_hero", pictures->figure);
}

void MainScene::refreshHeadFrame() {
    const auto& frames = game_.user.headframe_list;
    const auto worn = std::ranges::find(frames, Ownership::InUse, &OwnedFrame::state);
    if (worn == frames.end()) return;
    if (const HeadFrameRow* row = gamedata::data().headframe.find(worn->id))
        layout_.setPicture("img_headframe", headFramePicture(*row));
}

void MainScene::onRefreshTequan() {
    const double gift = collectLoginGift(game_, mSerData->data);
    if (gift > 0) {
        game_.save();
        fire(GameEvent::EVENT_REFRESH_GOLD);
    }

    const Privilege privilege = mSerData->data.tequan;
    auto& icon = find<Sprite>("img_tequan");
    icon.setVisible(privilege != Privilege::None);
    if (privilege == Privilege::None) return;

    const bool permanent = privilege != Privilege::MonthCard;
    icon.setPicture(permanent ? "ccs/res/activity/tequan/icon-tianji.png" : "ccs/res/activity/tequan/icon-tianshu.png");
    utility::addLoopingEffect(icon, "tequaniconeffAnim").moveBy({0, 5});
    if (permanent) layout_.onClick("img_tequan", [this] { openProtectPanel(); });
    showPrivilegeTime();
    if (gift > 0) showTip("获得特权金币奖励 +" + numberText(gift));
}

void MainScene::showPrivilegeTime() {
    const ServerRecord& account = mSerData->data;
    const TimeManager& clock = mGameWorld->getTimeManager();
    if (account.tequan != Privilege::MonthCard) {
        layout_.setText("lbl_time", "永久");
    } else if (clock.isSynchronised()) {
        const double secondsLeft =
            static_cast<double>(account.tequan_time) - static_cast<double>(clock.serverSeconds());
        layout_.setText("lbl_time", numberText(std::floor(secondsLeft / kSecondsPerDay)) + "天");
    }
}

void MainScene::onClockSynchronised() {
    clocktimer_.refresh();
    showPrivilegeTime();
    refreshDailyTask(game_);
    if (const auto area = std::exchange(areaAwaitingClock_, std::nullopt)) chooseArea(*area);
}

void MainScene::payVideoReward() {
    game_.addGold(kVideoRewardCoins);
    showTip("获得金币 " + numberText(kVideoRewardCoins));
    fire(GameEvent::EVENT_REFRESH_GOLD);
}

}  // namespace tovrane
