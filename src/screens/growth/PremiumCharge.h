#pragma once

#include <optional>
#include <string>

#include "core/web/WebService.h"
#include "core/web/YbCharge.h"

namespace tovrane {

/// A `costyb` of `cost` premium currency for goods that the client hands out itself, settled by `purpose`. `params`
/// name the goods to a service that counts them.
Spend premiumCharge(double cost, std::string purpose, Params goods, Timestamp timestamp = Timestamp::Sent,
                    Params params = {});

/// Lowers the balance by what a confirmed charge took and announces it, and returns that amount; nothing for a
/// refusal.
std::optional<double> bookPremiumCharge(const Reply& reply);

}  // namespace tovrane
