#pragma once

#include "server/actions/Call.h"

namespace tovrane::server {

Reply costyb(Call& call);
Reply buyItem(Call& call);
Reply buyHeadFrame(Call& call);
Reply getSweepInfo(Call& call);
Reply sweep(Call& call);

}  // namespace tovrane::server
