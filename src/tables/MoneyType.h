#pragma once

namespace tovrane {

/// The `mtype` column: coins are handled on the device, premium currency by the web service.
enum class MoneyType { Coins = 1, Premium = 2 };

}  // namespace tovrane
