#pragma once

#include "server/actions/Call.h"

namespace tovrane::server {

/// Whether a score is worth uploading.
Reply getMyRank(const Query& query);
Reply setRankUInfo1(Call& call);
Reply getRankByType1(const Query& query);
Reply getRankUserInfo1(const Query& query);

}  // namespace tovrane::server
