#pragma once

#include "server/actions/Call.h"

namespace tovrane::server {

/// Books the experience of a running session up to `until`, and stops it.
void endCultivation(Account& account, const Settings& settings, UnixTime until);

/// `charged` is what the start being answered cost.
JsonText cultivationRecord(const Call& call, int charged = 0);

Reply getXiulianInfo(Call& call);
Reply startXiulian(Call& call);
Reply stopXiulian(Call& call);
Reply upXiulian(Call& call);

}  // namespace tovrane::server
