/*
 * Gathers the settlers of five growth classes in one call that needs no screen, so a reply can be
 * settled while none of them is open.
 */
#include "screens/growth/GrowthSettlers.h"

#include "screens/growth/GamePet.h"
#include "screens/growth/GameXiuLian.h"
#include "screens/growth/GameXueWei.h"
#include "screens/growth/GameXueWeiItemChange.h"
#include "screens/growth/HeadFrameItem.h"

namespace tovrane {

void addGrowthSettlers(WebService& web) {
    HeadFrameItem::settleSpends(web);
    GamePet::settleSpends(web);
    GameXueWei::settleSpends(web);
    GameXueWeiItemChange::settleSpends(web);
    GameXiuLian::settleSpends(web);
}

}  // namespace tovrane
