/*
 * Declares four actions that work on a locked account through `Call`.
 */
#pragma once

#include "server/actions/Call.h"

namespace tovrane::server {

Reply getXueWeiInfo(Call& call);
Reply refreshXueWei(Call& call);
Reply buyXueWei(Call& call);
Reply fightXueWei(Call& call);

}  // namespace tovrane::server
