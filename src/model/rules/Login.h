#pragma once

namespace tovrane {

struct ServerRecord;
struct UserData;

/// What a login means for the save on this device.
enum class LoginVerdict {
    NewGame,
    Accept,
    /// The account has no save yet: bind this one to it.
    Certify,
    Refuse,
    /// The save was carried to an account that this very login made, and may never be used again.
    BarForGood,
};

/// `save` is null when the device has none.
LoginVerdict judgeLogin(const UserData* save, const ServerRecord& account);

}  // namespace tovrane
