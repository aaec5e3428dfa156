#pragma once

#include "server/actions/Call.h"

namespace tovrane::server {

/// Starts a new day for the account if midnight has passed. A clock that is put back starts none.
void turnDay(Call& call);

/// The daily record, which says `is_new` only the first time in a day.
JsonText announceDay(Call& call);

Reply getDailyTask(Call& call);
Reply updateDailyTask(Call& call);

}  // namespace tovrane::server
