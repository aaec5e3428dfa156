#include "server/actions/Upload.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "model/save/Encoding.h"
#include "server/store/Tallies.h"
#include "tables/GameTemplate.h"

namespace tovrane::server {
namespace {

// Both are several times what the game produces. They bound what one player can make all the others download.
constexpr std::size_t kLongestName = 64;
constexpr std::size_t kLongestRecord = 32 * 1024;

/// Frames for coins are bought on the device, and so cannot be checked; those for premium currency are bought here.
bool isFrameOwned(const Call& call, int id) {
    const HeadFrameRow* frame = gamedata::data().headframe.find(id);
    if (!frame || frame->mtype != MoneyType::Premium) return frame != nullptr;
    return std::ranges::binary_search(countedItems(call.sql, {call.account.id, TallyKind::HeadFrame}), id);
}

bool isListable(const Call& call, const PlayerSnapshot& snapshot) {
    const bool isNameSound = snapshot.uname.size() <= kLongestName && snapshot.uname.find('\0') == std::string::npos;
    return isNameSound && isFrameOwned(call, snapshot.headframe);
}

}  // namespace

std::optional<Upload> parseUpload(const Fields& fields) {
    const auto sent = parseJson(fields.text("info"));
    auto snapshot = sent ? unserializeSnapshot(*sent) : std::nullopt;
    if (!snapshot) return std::nullopt;
    for (const ItemPtr& item : snapshot->equips) item->unknownFields = {};
    std::string json = dumpJson(serialize(*snapshot));
    if (json.size() > kLongestRecord) return std::nullopt;
    return Upload{std::move(*snapshot), std::move(json)};
}

const Upload* readUpload(const Call& call) {
    const Upload* upload = call.upload;
    if (!upload || upload->snapshot.uid != call.account.id || !isListable(call, upload->snapshot)) return nullptr;
    return upload;
}

}  // namespace tovrane::server
