#pragma once

#include <functional>
#include <string>

#include "server/actions/Call.h"

namespace tovrane::server {

/// The account of an installation, locked and bound to a new session.
struct Arrival {
    Account account;
    bool isNew;
};

/// Proposes an invitation code for a new account, which may be taken already.
using CodeDraw = std::function<std::string()>;

/// Six of the characters that a player can type, at random.
std::string drawInvitationCode();

/// Creates the account at the first login. Any earlier session of the account ends. Throws when every code drawn
/// for a new account was taken.
Arrival arrive(Sql& sql, const std::string& deviceHash, const std::string& sessionHash, UnixTime now,
               const CodeDraw& drawCode = drawInvitationCode);

Reply login(Call& call, bool isNewAccount);
Reply cert(Call& call);

}  // namespace tovrane::server
