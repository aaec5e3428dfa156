/*
 * Gathers the carried items that match the chosen grade into `sellList_`, lets the player take
 * single ones out by touching them, and sells what is left. The grid, the total and the sale go by
 * that one list, so whatever changes it must also call `showTotal`. Opening the panel, choosing a
 * grade and completing a sale rebuild the list from the player's data.
 */
#include "core/dialogs/DlgBatchSell.h"

#include <utility>

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/widgets/DropDownList.h"
#include "model/player/GameData.h"
#include "model/player/Server.h"
#include "model/rules/Selling.h"
#include "platform/widgets/ListView.h"

namespace tovrane {
namespace {

constexpr int kGradeOptions = 4;

std::shared_ptr<Label> gradeLabel(int option) {
    constexpr double kFontSize = 22;
    return std::make_shared<Label>(fmt::format("{}级", option + 1), kFontSize);
}

// The labels run one ahead of the options: option 1 reads "2级", for items below grade 2. The
// server's setting adds a fifth option to the usual four.
DropDownList& addGrades(Node& box) {
    auto& grades = box.add<DropDownList>(gradeLabel(1), box.size());
    grades.setName("drop_down");
    const int options = kGradeOptions + (mGameWorld->getServer().getVipOpenBatchSell() ? 1 : 0);
    for (int option = 1; option <= options; ++option) grades.addLabel(gradeLabel(option));
    return grades;
}

}  // namespace

DlgBatchSell::DlgBatchSell()
    : GamePanel("ccs/DlgSellMoreNode.csb"),
      grid_(find<ListView>("item_list"), onTouchDown([this](ItemNode& cell) { spare(cell); }),
            ItemGrid::Vacancies::Shown),
      grades_(addGrades(find("img_grade"))) {
    grades_.onRefresh([this] { onRefresh(); });
    onClick("btn_sell", [this] { onClickSell(); });
    onClick("btn_back", [this] {
        fire(GameEvent::EVENT_REFRESH_ITEM_LIST);
        removeFromParent();
    });
}

// Starts the batch afresh, so items spared earlier are back in it.
void DlgBatchSell::onRefresh() {
    sellList_ = selectBatch(game().user, grades_.getSelectedIndex());
    grid_.show(sellList_);
    showTotal();
}

// The item is read from the cell before the cell is vacated. Sparing changes only the batch, not
// what the player carries.
void DlgBatchSell::spare(ItemNode& cell) {
    std::erase(sellList_, cell.info());
    cell.vacate();
    showTotal();
}

void DlgBatchSell::showTotal() {
    setText("lbl_gold", numberText(sellPriceOf(sellList_)));
    find("empty_hint").setVisible(sellList_.empty());
}

void DlgBatchSell::onClickSell() {
    if (sellList_.empty()) return showTip("当前没有要出售的物品。");
    // Option 1, the lowest grade, is sold without asking; the others go through the tip first.
    if (grades_.getSelectedIndex() == 1) return sell();
    mUIManager->showBatchSellTip(whileAlive([this] { sell(); }));
}

void DlgBatchSell::sell() {
    const double coins = sellBatch(game(), sellList_);
    fire(GameEvent::EVENT_REFRESH_GOLD);
    showTip("获得金币 " + numberText(coins));
    game().save();
    // The sold items must leave `sellList_`, or the next click would offer them again.
    onRefresh();
}

DlgBatchSellTip::DlgBatchSellTip(std::function<void()> action) : LayoutNode("ccs/DlgBatchSellTipNode.csb") {
    closeOn("btn_back");
    onClick("btn_ok", [this, action = std::move(action)] {
        action();
        removeFromParent();
    });
}

}  // namespace tovrane
