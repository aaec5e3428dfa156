#pragma once

#include <optional>

#include "base/Json.h"

// The JSON form of the save and of the records that players exchange. Objects of the model's classes carry a marker,
// {"class": {"__cname": "EquipItem"}}.

namespace tovrane {

struct GameData;
struct PlayerSnapshot;

// The integrity hooks act on what is written; the objects given stay as they are.

Json serialize(const GameData& game);
Json serialize(const PlayerSnapshot& snapshot);

/// What decoding does with the digests of guarded values and items.
enum class Digests {
    Check,    ///< A value that fails its digest is reset; an item that fails stays invalid.
    Restamp,  ///< Every value is accepted as it stands: for a state that a tool has edited.
};

// Decoding takes outside input. A field that is absent keeps its default. A value of the wrong type, a marker of a
// foreign class or a record that the game could not work with fails the whole input.

std::optional<GameData> unserializeGame(const Json& json, Digests digests = Digests::Check);
std::optional<PlayerSnapshot> unserializeSnapshot(const Json& json);

}  // namespace tovrane
