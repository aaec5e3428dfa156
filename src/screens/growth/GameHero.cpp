/*
 * Pages through the heroes, unlocks one for coins or puts an owned one in use. The opening, the
 * arrows, a purchase and a change of hero all lead to page, which sets selectId_ and redraws the
 * hero's details and buttons. buyGold and use then act on selectId_.
 */
#include "screens/growth/GameHero.h"

#include <fmt/core.h>

#include "base/NumberText.h"
#include "core/Globals.h"
#include "core/Pictures.h"
#include "model/player/GameData.h"
#include "model/rules/Heroes.h"
#include "tables/GameTemplate.h"

namespace tovrane {

GameHero::GameHero() : GamePanel("ccs/HeroNode.csb") {
    closeOn("btn_back");
    showCoinsIn("lbl_gold");
    onClick("btn_left", [this] { page(selectId_ - 1); });
    onClick("btn_right", [this] { page(selectId_ + 1); });
    onClick("btn_jiesuo", [this] { buyGold(); });
    onClick("btn_use", [this] { use(); });
}

void GameHero::onInit() {
    page(game().user.charId);
}

void GameHero::page(int id) {
    const auto pictures = heroPictures(id);
    // The arrows ask for the neighbouring id without checking it. On page 1 the left one asks for
    // 0, and this check keeps the current page.
    if (!pictures) return;
    selectId_ = id;
    setPicture("img_hero", pictures->figure);
    setPicture("img_herobg", fmt::format("ccs/res/hero/juese{}.png", id));
    setText("lbl_nengli", gamedata::data().hero.at(id).text);
    setText("lbl_page", fmt::format("{} / {}", id, kHeroCount));
    setText("lbl_price", "铜币" + numberText(heroPrice(id)));
    find("btn_left").setGray(id == 1);
    find("btn_right").setGray(id == kHeroCount);

    const Ownership state = heroState(game().user, id);
    // A hero in the InUse state whose id is not charId still gets the use button.
    const bool inUse = state == Ownership::InUse && id == game().user.charId;
    find("sp_state").setVisible(inUse);
    find("btn_jiesuo").setVisible(state == Ownership::Locked);
    find("btn_use").setVisible(state != Ownership::Locked && !inUse);
}

void GameHero::buyGold() {
    const HeroUnlock outcome = unlockHero(game(), selectId_);
    // Only a lack of coins is explained; other refusals end silently on the next line.
    if (outcome == HeroUnlock::TooFewCoins) showTip("所持金不足。");
    if (outcome != HeroUnlock::Done) return;

    fire(GameEvent::EVENT_REFRESH_GOLD);
    showTip("消耗金币 " + numberText(heroPrice(selectId_)));
    showTip(fmt::format("获得角色({})", gamedata::data().hero.at(selectId_).name));
    game().save();
    page(selectId_);
}

void GameHero::use() {
    // The pictures are read without a check, relying on page to move selectId_ only to ids that
    // have them.
    if (!useHero(game().user, selectId_, std::string(heroPictures(selectId_)->figure))) return;
    fire(GameEvent::EVENT_REFRESH_HEAD);
    page(selectId_);
}

}  // namespace tovrane
