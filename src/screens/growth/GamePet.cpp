/*
 * Shows the first pet of the list and runs what can be done with it, from stroking and feeding to
 * release. onInit takes pet_ from the list again, so it must follow a change to the list;
 * set_values redraws only the name, the picture and the bonds. A further cell is bought over the
 * web: receiveCell books the reply in the game data, and the callback in buyCell then redraws the
 * screen if it is still there.
 */
#include "screens/growth/GamePet.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/NumberText.h"
#include "base/RandomSource.h"
#include "core/Globals.h"
#include "core/dialogs/DlgRename.h"
#include "core/web/YbCharge.h"
#include "model/Rounding.h"
#include "model/player/GameData.h"
#include "model/player/PendingSpend.h"
#include "model/rules/Pets.h"
#include "platform/actions/Actions.h"
#include "platform/scene/ProgressBar.h"
#include "platform/scene/Stage.h"
#include "screens/growth/BondCaptions.h"
#include "screens/growth/DlgDealPet.h"
#include "screens/growth/HeldButtons.h"
#include "screens/growth/PetTipPopup.h"

namespace tovrane {
namespace {

// Ties the two ends of a purchase together: buyCell charges under this name, and settleSpends
// registers receiveCell for it.
constexpr std::string_view kCellPurchase = "petCell";

/// The cell is the one that the order named, so that an order repeated while its reply was late is booked once.
std::any receiveCell(GameData& game, const PendingSpend& spend, const Reply& reply) {
    // The empty result tells the callback in buyCell that no cell was granted, so it does not
    // redraw.
    const auto taken = bookYbTaken(reply);
    if (!taken || !receivePetCell(game, static_cast<int>(spendNumber(spend.params, "cell")))) return {};
    showTip("花费元宝 -" + numberText(*taken));
    return *taken;
}

// The smallest box that covers both. One from (0, 0) to (10, 10) and one from (20, 5) to (30, 8)
// give a box at (0, 0), 30 wide and 10 high.
Rect enclosing(const Rect& one, const Rect& other) {
    const Vec2 low{std::min(one.x, other.x), std::min(one.y, other.y)};
    return {low, Size{std::max(one.right(), other.right()) - low.x, std::max(one.top(), other.top()) - low.y}};
}

}  // namespace

GamePet::GamePet() : GamePanel("ccs/PetNode.csb"), popup_(add<PetTipPopup>()) {
    closeOn("btn_back");
    showCoinsIn("lbl_gold");
    showYbIn("lbl_balance");
    // Feeding changes the bonds but not the order of the pets, so set_values is enough and no
    // finds are collected.
    listen(GameEvent::EVENT_REFRESH_DEAL, [this] { set_values(); });

    onClick("btn_right", [this] {
        if (rotatePets(game())) onInit();
    });
    onClick("btn_exp", [this] { askForCell(); });
    onClickWithPet("btn_deal", &GamePet::openFeeding);
    onClickWithPet("btn_rename", &GamePet::askName);
    onClickWithPet("btn_relive", &GamePet::askToRelease);
    find("img_pet").onTap([this] { stroke(); });
    showWhileHeld(find("btn_help"), find("img_help"), [this] { return hasPet(); });
    showWhileHeld(find("btn_shuxing"), popup_, [this] { return openStatSheet(); });
}

void GamePet::onInit() {
    const std::vector<PetPtr>& pets = game().pets;
    pet_ = pets.empty() ? nullptr : pets.front();
    setText("lbl_exp", fmt::format("{}/{}", pets.size(), game().user.get_cnt_petcell()));
    find("btn_right").setGray(pets.size() < 2);
    find("img_pet").setVisible(pet_ != nullptr);
    for (const char* notice : {"lbl_empty", "lbl_nobody"}) find(notice).setVisible(pet_ == nullptr);
    set_values();
    // Runs at each onInit with a pet, so rotating to another pet also hands over what that one has
    // found.
    if (pet_) handOverFinds();
}

void GamePet::set_values() {
    if (!pet_) return;
    // The default is written into the pet, not just the label, so the tip about its finds has a
    // name to show as well.
    if (pet_->name.empty()) pet_->name = "无名";
    setText("lbl_name", pet_->name);
    setPicture("img_pet", fmt::format("image/monster/{}.png", pet_->battler->image));
    for (const BondCaption& bond : kBondCaptions) {
        // Only the label is rounded; the bar gets the exact percentage.
        const double percent = (*pet_).*bond.value / kBondPerPercent;
        setText(fmt::format("lbl_{}", bond.control), numberText(nearest(percent)) + "%");
        find<ProgressBar>(fmt::format("bar_{}", bond.control)).setPercent(percent);
    }
}

void GamePet::handOverFinds() {
    const ItemList finds = collectFinds(game(), *pet_);
    if (finds.empty()) return;
    std::string tip = pet_->name + "送给你礼物！\n\n";
    for (const ItemPtr& item : finds) tip += fmt::format(" 【{}】\n", item->name);
    showTip(std::move(tip));
}

bool GamePet::hasPet() const {
    if (!pet_) showTip("请先捕获魔物。");
    return pet_ != nullptr;
}

// The check is made at the click, not here, so the buttons can be wired before there is a pet.
void GamePet::onClickWithPet(std::string_view control, void (GamePet::*action)()) {
    onClick(control, [this, action] {
        if (hasPet()) (this->*action)();
    });
}

void GamePet::stroke() {
    constexpr std::array kVoices{"poyo", "cat_like1a", "cat_like2a", "cat_like3a", "cat_like4a"};
    constexpr Vec2 kRestingPlace{10, -35};
    constexpr double kHopHeight = 15;
    constexpr double kHopSeconds = 0.3;

    playEffect(kVoices[context().random.integer(0, kVoices.size() - 1)]);
    Node& picture = find("img_pet");
    // A stroke may interrupt the last hop. The hops are relative moves, so without the stop and
    // the return to kRestingPlace a picture caught 7 above it would start the next hop from there.
    picture.stopActions();
    picture.run(
        act::sequence({act::moveTo(0.01, kRestingPlace), act::moveBy(kHopSeconds, {0, kHopHeight}, Ease::ElasticOut),
                       act::moveBy(kHopSeconds, {0, -kHopHeight}, Ease::BounceOut)}));
}

bool GamePet::openStatSheet() {
    constexpr float kGap = 8;
    if (!hasPet()) return false;
    // Beside the button and its caption, between the pen's counter under the title bar and the name plate, so that
    // the counter and its + stay in view on a tall screen too.
    const Rect button = enclosing(find("btn_shuxing").worldBox(), find("img_caption").worldBox());
    // A box's y is its lower edge and top() its upper one. Lower edges at 1100 and 1050 give a
    // limit of 1042, which clears both by the gap.
    const float top = std::min(find("img_title_bar").worldBox().y, find("node_exp").worldBox().y) - kGap;
    const float bottom = find("img_plate").worldBox().top() + kGap;
    popup_.open(*pet_->battler, button.grown(kGap), {0, bottom, screenSize().width, top - bottom});
    return true;
}

void GamePet::openFeeding() {
    openPanel<DlgDealPet>(*this, game(), pet_);
}

void GamePet::askName() {
    mUIManager->showDialog(std::make_shared<DlgRename>(whileAlive([this](const std::string& name) {
        // The name affects neither the list nor the bonds, so setting the label is enough.
        pet_->name = name;
        setText("lbl_name", name);
    })));
}

void GamePet::askToRelease() {
    mUIManager->showCommonTip(whileAlive([this] { release(); }), "提示", "是否放生当前魔物？");
}

void GamePet::release() {
    playEffect("katana1");
    releasePet(game(), pet_);
    // Without a pet the screen closes. Otherwise onInit must run, as pet_ still points to the
    // released one.
    if (game().pets.empty()) return removeFromParent();
    onInit();
}

void GamePet::askForCell() {
    const auto offer = nextPetCell(game().user);
    // No offer means that the limit is reached, so the dialog only informs and gets an empty
    // callback.
    if (!offer) return mUIManager->showCommonTip({}, "提示", fmt::format("最多只能扩充到{}个。", kMostPetCells));
    mUIManager->showCommonTip(whileAlive([this, offer = *offer] { buyCell(offer); }), "提示",
                              fmt::format("是否花费{}元宝\n扩充兽栏?", offer->price));
}

// Static, so that a reply can be settled without a pet screen being open.
void GamePet::settleSpends(WebService& web) {
    web.settleWith(std::string(kCellPurchase), receiveCell);
}

void GamePet::buyCell(PetCellOffer offer) {
    if (mSerData->data.yb < offer.price) return showTip("元宝不足。");
    // The cell's number travels with the order under the key "cell", where receiveCell reads it
    // back, so the two keys must match.
    web().spend(game(),
                ybCharge(offer.price, std::string(kCellPurchase), {}, Timestamp::Omitted, {{"cell", offer.cell}}),
                [self = weakSelf<GamePet>()](const Reply&, const std::any& received) {
                    // The reply may arrive after the screen has closed. Only the redraw is skipped
                    // then, as the booking is done in receiveCell.
                    const auto screen = self.lock();
                    if (screen && received.has_value()) screen->onInit();
                });
}

}  // namespace tovrane
