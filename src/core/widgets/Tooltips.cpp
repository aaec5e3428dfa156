/*
 * Fills, sizes and places the cards that open beside a touched node. A card needs its final size
 * before showBeside, which derives position and shrinkage from the background's size. The
 * equipment popup therefore stores its item in init, lays out the text and resizes the card in
 * showGroup, and only then places it. It also keeps a weak link to the cell it was opened from,
 * through which the lock buttons redraw that cell.
 */
#include "core/widgets/Tooltips.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Utf8.h"
#include "core/widgets/ItemDescription.h"
#include "platform/scene/Stage.h"

namespace tovrane {

namespace {

constexpr int kAboveSiblings = 10;

constexpr std::array<std::pair<GameEquipPopup::Group, std::string_view>, 4> kGroups{{
    {GameEquipPopup::Group::Wear, "node_juese"},
    {GameEquipPopup::Group::Merge, "node_hecheng"},
    {GameEquipPopup::Group::Forge, "node_forge"},
    {GameEquipPopup::Group::Warehouse, "node_ware"},
}};

}  // namespace

Tooltip::Tooltip(std::string_view layoutPath, std::string_view background)
    : LayoutNode(layoutPath), background_(find(background)) {
    setZ(kAboveSiblings);
    hide();
}

void Tooltip::resizeCard(Size size) {
    background_.setSize(size);
}

void Tooltip::showBeside(const Node& target) {
    showBeside(target.worldBox(), {{}, screenSize()});
}

void Tooltip::showBeside(Rect beside, Rect room) {
    const bool toTheRight = beside.center().x < screenCenter().x;
    // It never covers the target, which may be touched a second time.
    const float across = toTheRight ? room.right() - beside.right() : beside.x - room.x;
    // The tightest limit wins, and the 1 keeps a card that fits from growing. A card of 300 by 400
    // with 240 across and a room 360 high gets min(1, 0.8, 0.9) = 0.8 and becomes 240 by 320.
    const float shrink = std::min({1.0F, across / background_.size().width, room.height / background_.size().height});
    const Size card{background_.size().width * shrink, background_.size().height * shrink};

    const float x = toTheRight ? beside.right() : beside.x - card.width;
    const float y = beside.center().y > screenCenter().y ? beside.top() - card.height : beside.y;
    setScale(shrink);
    // The top limit is applied first and the bottom one last: in a room from 0 to 600, a card 320
    // high at y 400 comes down to 280. The result is converted to the parent's space, so the card
    // must already have a parent.
    setPosition(parent()->toLocal({x, std::max(room.y, std::min(y, room.top() - card.height))}));
    show();
}

GameEquipPopup::GameEquipPopup()
    : Tooltip("ccs/EquipTipNode.csb", "Image_1"), description_(find("node_text").add<ItemDescription>()) {
    setName("popup");
    find("Image_1").onTap([this] { hide(); });
    onClick("btn_lock", [this] { setLocked(true); });
    onClick("btn_unlock", [this] { setLocked(false); });
}

void GameEquipPopup::open(ItemNode& cell, Group group) {
    init(cell.info(), cell.weakSelf<ItemNode>());
    showGroup(group);
    // Must follow init, which hides both lock buttons; describe leaves this call out, so they stay
    // hidden there.
    showUnAndLock();
    showBeside(cell.itemNode());
}

void GameEquipPopup::describe(ItemPtr item, const Node& target) {
    init(std::move(item), {});
    hideOprate();
    showBeside(target);
}

ItemGrid::CellHandler GameEquipPopup::whileTouched() {
    return whileAlive([this](ItemNode& cell, TouchPhase phase) {
        if (phase == TouchPhase::Began) describe(cell.info(), cell.itemNode());
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) hide();
    });
}

void GameEquipPopup::init(ItemPtr data, WeakNode<ItemNode> sender) {
    data_ = std::move(data);
    sender_ = std::move(sender);
    setPicture("img_equip", iconOf(*data_));
    find("img_frame").setColor(frameColorOf(*data_));
    find("btn_zhuti").setVisible(!data_->isMaterial());
    find("btn_lock").hide();
    find("btn_unlock").hide();
}

void GameEquipPopup::showGroup(Group group) {
    constexpr float kLowest = 280;
    constexpr float kBottomMargin = 22;
    constexpr float kButtonRow = 80;

    // None matches no entry of kGroups, so it hides all four groups.
    for (const auto& [each, control] : kGroups) find(control).setVisible(each == group);
    const float below = group == Group::None ? kBottomMargin : kButtonRow;
    const float text = description_.describe(*data_, screenSize().height - below);
    // With a button row, a text 150 high needs 230 and is raised to 280, while one 300 high gives
    // 380.
    resizeCard({find("Image_1").size().width, std::max(kLowest, text + below)});
}

void GameEquipPopup::showUnAndLock() {
    find("btn_lock").setVisible(!data_->is_precious);
    find("btn_unlock").setVisible(data_->is_precious);
}

void GameEquipPopup::setLocked(bool locked) {
    // The link is empty after describe and expires with the cell; in either case the item's flag
    // stays as it was.
    const auto cell = sender_.lock();
    if (!cell) return;
    data_->is_precious = locked;
    cell->refresh();
    showUnAndLock();
    if (onLockChanged_) onLockChanged_();
}

ShopItemTip::ShopItemTip() : Tooltip("ccs/ShopItemTipNode.csb", "bg") {
    setName("item_tip");
}

void ShopItemTip::init(std::string name, std::string_view tipdes) {
    constexpr Size kSmallest{150, 50};
    constexpr Size kMargins{60, 50};

    setText("lbl_name", std::move(name));
    setText("lbl_des", CutStringUTF8(tipdes, 8, SubStringGetTotalIndex(tipdes)));
    // Measured only after both texts are set. A title of 120 by 20 over a text of 160 by 60 gives
    // a card of 220 by 130.
    const Size title = find("lbl_name").size();
    const Size text = find("lbl_des").size();
    resizeCard({std::max(kSmallest.width, std::max(title.width, text.width) + kMargins.width),
                std::max(kSmallest.height, title.height + text.height + kMargins.height)});
}

}  // namespace tovrane
