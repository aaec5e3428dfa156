/*
 * Spends a revive or regret pill, reports it through events and hides; when `spendRevivePill`
 * returns false, nothing is fired and the dialog stays.
 */
#include "screens/battle/DlgResultTip.h"

#include "core/Globals.h"

namespace tovrane {

DlgResultTip::DlgResultTip(bool& hasRelive) : PillPanel("ccs/ResultTipNode.csb") {
    closeOn("btn_back");
    // The reference is kept for later taps, so the flag must outlive this dialog.
    onClick("btn_relive", [this, &hasRelive] {
        if (!spendRevivePill(hasRelive)) return;
        fire(GameEvent::EVENT_BATTLE_CHARA_RELIVE);
        fire(GameEvent::EVENT_USE_RELIVEITEM);
        hide();
    });
    onClick("btn_regret", [this] {
        spendRegretPill([this] {
            fire(GameEvent::EVENT_USE_REGRETITEM);
            hide();
        });
    });
}

void DlgResultTip::onInit() {
    showPillCounts();
    show();
}

}  // namespace tovrane
