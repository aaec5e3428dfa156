/*
 * Judges a login by a chain of tests in which the first match decides. The null test must lead, as
 * later ones read the save, and `Certify` is given before uid and device are compared.
 */
#include "model/rules/Login.h"

#include "model/player/SerData.h"
#include "model/player/UserData.h"

namespace tovrane {

LoginVerdict judgeLogin(const UserData* save, const ServerRecord& account) {
    if (save == nullptr) return LoginVerdict::NewGame;
    if (account.loginTime == account.time) return LoginVerdict::BarForGood;
    if (save->illegal == 1) return LoginVerdict::Refuse;
    if (account.iscert <= 0) return LoginVerdict::Certify;
    const bool isOwnSave = save->uid == account.id && save->deviceId == account.deviceId;
    return isOwnSave ? LoginVerdict::Accept : LoginVerdict::Refuse;
}

}  // namespace tovrane
