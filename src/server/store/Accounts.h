#pragma once

#include <optional>
#include <string>

#include "server/store/Account.h"

namespace tovrane::server {

class Sql;

// An account that is locked stays locked until the transaction ends, so a player's actions take turns even across
// instances. A transaction locks one account at most, and the ladder only after it: that rules out deadlocks.

std::optional<Account> lockAccountById(Sql& sql, std::int64_t id);
std::optional<Account> lockAccountByDevice(Sql& sql, const std::string& deviceHash);
std::optional<Account> lockAccountBySession(Sql& sql, const std::string& sessionHash);
/// As it stands, without a lock: for a transaction that only reads.
std::optional<Account> readAccountBySession(Sql& sql, const std::string& sessionHash);

std::optional<std::int64_t> playerOfSession(Sql& sql, const std::string& sessionHash);
std::optional<std::int64_t> playerOfDevice(Sql& sql, const std::string& deviceHash);
std::optional<std::int64_t> playerOfInvitationCode(Sql& sql, const std::string& code);

/// False when the device has an account already or the invitation code is taken.
bool createAccount(Sql& sql, const std::string& deviceHash, const std::string& sessionHash,
                   const std::string& invitationCode, std::int64_t now);

/// Writes what differs between a locked account as it was loaded and as it is now.
void saveAccount(Sql& sql, const Account& loaded, const Account& changed);

}  // namespace tovrane::server
