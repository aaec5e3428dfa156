#pragma once

#include "server/actions/Call.h"

namespace tovrane::server {

/// The account of an installation, locked and bound to a new session.
struct Arrival {
    Account account;
    bool isNew;
};

/// Creates the account at the first login. Any earlier session of the account ends.
Arrival arrive(Sql& sql, const std::string& deviceHash, const std::string& sessionHash, UnixTime now);

Reply login(Call& call, bool isNewAccount);
Reply cert(Call& call);

}  // namespace tovrane::server
