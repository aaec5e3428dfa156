#pragma once

#include "model/player/Server.h"
#include "server/store/Account.h"

namespace tovrane::server {

inline int vipLevelOf(const Account& account) {
    return Server::vipLevelOf(static_cast<double>(account.chargeTotal));
}

/// Asks the very getter that the screens ask, so that both sides agree on every privilege.
template <class Value>
Value privilege(const Account& account, Value (Server::*getter)() const) {
    SerData record;
    record.data.vipLevel = vipLevelOf(account);
    return (Server(record).*getter)();
}

}  // namespace tovrane::server
