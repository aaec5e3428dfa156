#pragma once

namespace tovrane {

class WebService;

/// Says what settles each spend that the battle screens send, before any is sent or asked for again.
void addBattleSettlers(WebService& web);

}  // namespace tovrane
