/*
 * Declares the viewing, buying and claiming of a bank investment.
 */
#pragma once

#include "server/actions/Call.h"

namespace tovrane::server {

Reply getBankInfo(Call& call);
Reply grap(Call& call);
Reply getBankAward(Call& call);

}  // namespace tovrane::server
