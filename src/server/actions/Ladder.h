#pragma once

#include "server/actions/Call.h"

namespace tovrane::server {

/// Grants the player what the midnights since the last time have earned on the ladder.
void grantLadderRewards(Call& call);

Reply getMyLadderInfo(Call& call);
Reply buyMyLadderInfo(Call& call);
Reply getLadderRank(Call& call);
Reply fightLadder(Call& call);
Reply getLadderUser(const Query& query);
Reply setLadderUInfo(Call& call);

}  // namespace tovrane::server
