// Whatever a save holds, decoding fails as a whole or gives a state that can be shown, saved and read again.

#include <cstdint>

#include <nlohmann/json.hpp>

#include "base/Failure.h"
#include "model/player/GameData.h"
#include "model/save/Encoding.h"
#include "support/TestTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace tovrane;

    const auto json = parseJson({reinterpret_cast<const char*>(bytes), size});
    auto game = json ? unserializeGame(*json) : std::nullopt;
    if (!game) return 0;

    game->timetext();
    game->user.item_sort();
    game->user.get_explain(testTables(), 0);
    for (const ItemPtr& item : game->user.items) item->get_explain();

    require(unserializeGame(*parseJson(dumpJson(serialize(*game)))).has_value(), "a state that loaded cannot be saved");
    return 0;
}
