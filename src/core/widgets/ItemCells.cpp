/*
 * Fills item cells from a shared layout: icon, frame colour, glow and marks. Equipment takes its
 * colour from its state, while a stack takes it from its row's number, and both pass it to
 * `tintFrame`. An equipment cell can be filled again through `init`; a vacant place is a sprite of
 * its own.
 */
#include "core/widgets/ItemCells.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "platform/scene/Resources.h"
#include "platform/scene/Stage.h"

namespace tovrane {

namespace {

constexpr Color kYellow{255, 255, 0};
constexpr Color kGreen{102, 187, 102};
constexpr Color kCyan{0, 255, 255};
constexpr Color kViolet{102, 102, 187};
constexpr Color kOrange{255, 153, 0};

// Numbers count from 1: 1 is yellow, 5 is orange, and 0 or 6 falls back to white, which has no
// glow.
Color frameColorOf(const ItemRow& row) {
    constexpr std::array kByNumber{kYellow, kGreen, kCyan, kViolet, kOrange};
    return row.color >= 1 && row.color <= std::ssize(kByNumber) ? kByNumber[row.color - 1] : kWhite;
}

}  // namespace

Cell::Cell() : LayoutNode("ccs/ItemNode.csb"), itemNode_(find("item")) {
    itemNode_.setSwallowsTouches(false);
}

void Cell::tintFrame(Color color) {
    find("img_kuang").setColor(color);
    Node& glow = find("img_glow");
    glow.setColor(color);
    glow.setVisible(color != kWhite);
}

void ItemNode::init(ItemPtr info) {
    info_ = std::move(info);
    setPicture("img_item", iconOf(*info_));
    removeBorder();
    draw_canvas_line(*info_);
}

void ItemNode::vacate() {
    itemNode().hide();
    add<Vacancy>();
}

void ItemNode::draw_canvas_line(const EquipItem& item) {
    const Color frame = frameColorOf(item);
    tintFrame(frame);
    // For equipment, orange comes only from `is_new`, so the mark follows the frame and not the
    // flag itself.
    find("sp_new").setVisible(frame == kOrange);
    find("img_prec").setVisible(item.is_precious);
    // The seal's text goes before the runic one, though a runic item's frame is violet even when
    // it has a seal.
    setText("lbl_seal", item.seal.empty() ? item.runic : item.seal);
}

BagItem::BagItem(const ItemRow& row, int num) {
    setPicture("img_item", "image/icon/" + row.icon);
    tintFrame(frameColorOf(row));
    find("lbl_num").setVisible(num > 1);
    setText("lbl_num", std::to_string(num));
}

Vacancy::Vacancy(bool bought) : Sprite("ui/cell_empty.png") {
    constexpr int kFaint = 80;
    if (bought) return;
    setOpacity(kFaint);
    add<Sprite>("ui/lock.png").setPosition(size().center());
}

// The first match wins: a new item with a `mix_num` of 3 is cyan, and so shows no new mark.
Color frameColorOf(const EquipItem& item) {
    if (!item.runic.empty()) return kViolet;
    if (!item.seal.empty()) return kGreen;
    if (item.mix_num > 0) return kCyan;
    return item.is_new ? kOrange : kWhite;
}

std::string iconOf(const EquipItem& item) {
    const std::string path = fmt::format("image/icon/{}.png", item.image);
    return Stage::current().resources().hasPicture(path) ? path : "";
}

}  // namespace tovrane
