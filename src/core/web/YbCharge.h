#pragma once

#include <functional>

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

/// The spend that has the service take `cost` premium currency for goods that the client hands out itself: the
/// settler of `purpose` hands them out, once `bookYbTaken` has said how much was taken. `sent` names the goods to a
/// service that counts them; `kept` is what the settler needs besides, which is never sent.
Spend ybCharge(std::string purpose, double cost, Timestamp timestamp = Timestamp::Sent, Params sent = {},
               Params kept = {});

/// Lowers the balance by what a confirmed charge took and tells the screens; 0, and no change, for a refusal.
double bookYbTaken(const Reply& reply);

}  // namespace tovrane
