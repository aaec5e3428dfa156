/*
 * Computes the MD5 digests that sign requests and guard stored values, both keyed with
 * `secretKey()`. Both go through `sign` and differ in the suffix placed between text and key. A
 * change to the key or to the order of the parts invalidates the digests already stored.
 */
#include "base/Signing.h"

#include <algorithm>
#include <cstdlib>

#include "base/BuildConfig.h"
#include "base/Hash.h"

namespace tovrane {

namespace {

constexpr std::string_view kPublishedSecretKey = "tovrane-local-play";

std::string sign(std::string_view text, std::string_view suffix) {
    std::string message;
    message.reserve(text.size() + suffix.size() + secretKey().size());
    message.append(text).append(suffix).append(secretKey());
    // The whole message is turned round, key included: text "ab", suffix "c" and key "xy" are
    // digested as "yxcba".
    std::ranges::reverse(message);
    return md5Hex(message);
}

}  // namespace

const std::string& secretKey() {
    // The environment is read once, at the first call, so later changes to the variable have no
    // effect. An empty variable counts as unset.
    static const std::string SECRET_KEY = [] {
        const char* chosen = std::getenv("TOVRANE_SECRET_KEY");
        return std::string(chosen != nullptr && *chosen != '\0' ? chosen : kBuiltInSecretKey);
    }();
    return SECRET_KEY;
}

bool usesDefaultSecretKey() {
    return secretKey() == kPublishedSecretKey;
}

std::string getSecretKey(std::string_view text) {
    return sign(text, {});
}

std::string keyedDigest(std::string_view text) {
    const std::string reversed(secretKey().rbegin(), secretKey().rend());
    // Leaves out the key's last character and takes up to nine before it, backwards:
    // "abcdefghijkl" gives "kjihgfedc".
    return sign(text, std::string_view(reversed).substr(1, 9));
}

}  // namespace tovrane
