// Whatever another player's record holds, it is refused or can be shown and fought.

#include <cstdint>

#include <nlohmann/json.hpp>

#include "base/RandomSource.h"
#include "model/fighters/Duel.h"
#include "model/player/UserData.h"
#include "model/save/Encoding.h"
#include "model/save/PlayerSnapshot.h"
#include "support/TestTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace tovrane;
    // Blocks, dodges and healing can draw a duel out, so the number of actions has a limit.
    constexpr int kActions = 30;

    const auto json = parseJson({reinterpret_cast<const char*>(bytes), size});
    const auto snapshot = json ? unserializeSnapshot(*json) : std::nullopt;
    if (!snapshot) return 0;

    for (const ItemPtr& item : snapshot->equips) item->get_explain();

    // The seed is the input's size, so the same input replays the same duel.
    SeededRandom random(size);
    // A default player stands against the record, so only the record and the seed vary.
    Duel duel{UserData().makeFighter(testTables(), 0), snapshot->makeOpponent(testTables())};
    for (int action = 0; action < kActions && !duel.get_finished(); ++action) duel.proc(random);
    return 0;
}
