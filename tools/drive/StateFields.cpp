/*
 * Reads and edits the running game by way of its JSON form. Both functions build the whole state
 * afresh and turn the dotted name into a JSON pointer. An edit changes that copy and then loads it
 * back into the file cache or the server record.
 */
#include "drive/StateFields.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/Failure.h"
#include "core/Globals.h"
#include "model/save/Encoding.h"
#include "model/save/FileCache.h"

namespace tovrane {

namespace {

Json wholeState() {
    Json state = serialize(mFileCache->getCache());
    state["server"] = mSerData->toJson();
    return state;
}

// "user.items.0.name" becomes "/user/items/0/name". Only the parent must exist here, so that
// getField can answer null for an absent optional field.
Json::json_pointer pointerTo(std::string_view field, const Json& state) {
    std::string path = fmt::format("/{}", field);
    std::ranges::replace(path, '.', '/');
    Json::json_pointer pointer(path);
    require(state.contains(pointer.parent_pointer()), fmt::format("there is no field {}", field));
    return pointer;
}

}  // namespace

Json getField(std::string_view field) {
    const Json state = wholeState();
    const auto pointer = pointerTo(field, state);
    return state.contains(pointer) ? state[pointer] : Json();
}

void setField(std::string_view field, const Json& value) {
    Json state = wholeState();
    const auto pointer = pointerTo(field, state);
    if (field.starts_with("server.")) {
        state[pointer] = value;
        return mSerData->init(state["server"]);
    }

    // Stricter than for the server record, where a new key may be added.
    require(state.contains(pointer), fmt::format("there is no field {}", field));
    state[pointer] = value;
    state.erase("server");
    // The whole state is decoded before the cache is replaced, so a value that does not fit leaves
    // the game as it was.
    std::optional<GameData> edited = unserializeGame(state, Digests::Restamp);
    require(edited.has_value(), fmt::format("{} cannot hold that value", field));
    mFileCache->setCache(std::move(*edited));
}

}  // namespace tovrane
