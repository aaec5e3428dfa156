#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/web/WebService.h"

namespace tovrane {

/// Whether the device's clock travels with a charge.
enum class Timestamp { Sent, Omitted };

/// A `costyb` of `cost` premium currency for goods that the client hands out itself, settled by `purpose`, which is
/// kept `goods` and is never sent. `params` name the goods to a service that counts them.
Spend ybCharge(double cost, std::string purpose, Params goods = {}, Timestamp timestamp = Timestamp::Sent,
               Params params = {});

/// Lowers the balance by what a confirmed charge took and announces it, and returns that amount; nothing for a
/// refusal.
std::optional<double> bookYbTaken(const Reply& reply);

}  // namespace tovrane
