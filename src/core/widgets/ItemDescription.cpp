/*
 * Fills a layout loaded from a csb file with an item's texts and stacks its parts from the top
 * down: the heading, the attribute table, whose height varies with the item, and the prices, which
 * move to wherever the table ends.
 */
#include "core/widgets/ItemDescription.h"

#include <fmt/format.h>

#include "core/widgets/StatSheet.h"
#include "model/items/EquipItem.h"

namespace tovrane {

ItemDescription::ItemDescription()
    : LayoutNode("ccs/EquipTextNode.csb"),
      attributes_(find("node_stats").add<StatSheet>("stats")),
      prices_(find("node_prices")) {
    setName("lbl_equip");
    attributes_.setAnchor({0.5, 1});
}

float ItemDescription::describe(const EquipItem& item, float maxHeight) {
    text_ = item.get_explain();
    setText("lbl_item_name", item.name + (item.seal.empty() ? "" : " [" + item.seal + "]") +
                                 (item.runic.empty() ? "" : " 【" + item.runic + "】"));
    setText("lbl_kind", fmt::format("{}", fmt::join(item.kindWords(), " · ")));
    setText("lbl_desc", item.desc);
    setText("lbl_prices", fmt::format("{}", fmt::join(item.priceWords(), "    ")));

    const float heading = -find("node_stats").position().y;
    const Size footing = prices_.size();
    // With a heading of 100, prices 40 high and maxHeight 500, the table may take 360; if it takes
    // 200, the prices go to y -300 and 340 is returned.
    attributes_.showLines(item.getProp(), {footing.width, maxHeight - heading - footing.height});
    prices_.setY(-heading - attributes_.size().height);
    return heading + attributes_.size().height + footing.height;
}

}  // namespace tovrane
