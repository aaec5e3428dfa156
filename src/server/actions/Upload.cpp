#include "server/actions/Upload.h"

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "model/save/Encoding.h"
#include "tables/GameTemplate.h"

namespace tovrane::server {
namespace {

// Both are several times what the game produces. They bound what one player can make all the others download.
constexpr std::size_t kLongestName = 64;
constexpr std::size_t kLongestRecord = 32 * 1024;

bool isListable(const PlayerSnapshot& snapshot) {
    const bool isNameSound = snapshot.uname.size() <= kLongestName && snapshot.uname.find('\0') == std::string::npos;
    return isNameSound && gamedata::data().headframe.find(snapshot.headframe);
}

}  // namespace

std::optional<Upload> readUpload(const Call& call) {
    const auto sent = parseJson(call.fields.text("info"));
    auto snapshot = sent ? unserializeSnapshot(*sent) : std::nullopt;
    if (!snapshot || snapshot->uid != call.account.id || !isListable(*snapshot)) return std::nullopt;
    for (const ItemPtr& item : snapshot->equips) item->unknownFields = {};
    std::string json = dumpJson(serialize(*snapshot));
    if (json.size() > kLongestRecord) return std::nullopt;
    return Upload{std::move(*snapshot), std::move(json)};
}

}  // namespace tovrane::server
