#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/web/WebService.h"

namespace tovrane {

/// Whether the device's clock travels with a charge.
enum class Timestamp { Sent, Omitted };

/// Has the service take `cost` premium currency for goods that the client hands out itself.
///
/// Once the service has confirmed, the balance is lowered and announced, and `grant` is told the amount taken. It runs
/// whether or not the asking screen is still open, and saves what it grants. The caller tests the balance first.
/// `goods` names what is bought to a service that counts it.
void requestCostYb(double cost, std::function<void(double taken)> grant, Timestamp timestamp = Timestamp::Sent,
                   Params goods = {});

/// A `costyb` of `cost` premium currency for goods that the client hands out itself, settled by `purpose`, which is
/// kept `goods` and is never sent. `params` name the goods to a service that counts them.
Spend ybCharge(double cost, std::string purpose, Params goods = {}, Timestamp timestamp = Timestamp::Sent,
               Params params = {});

/// Lowers the balance by what a confirmed charge took and announces it, and returns that amount; nothing for a
/// refusal.
std::optional<double> bookYbTaken(const Reply& reply);

}  // namespace tovrane
