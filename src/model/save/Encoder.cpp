/*
 * Turns model records into JSON through overloads chosen by the type of each value, from the root
 * down to plain values. It mirrors the decoder: an object of a model class starts from the unknown
 * fields kept at decoding, then gets its marker and the fields of its schema. Guarded records pass
 * `checkData` as a copy before they are written.
 */
#include <nlohmann/json.hpp>

#include "model/JsonNumber.h"
#include "model/save/Encoding.h"
#include "model/save/Schema.h"

namespace tovrane {
namespace {

template <class Value>
concept Plain = std::integral<Value> || std::is_enum_v<Value> || std::same_as<Value, std::string>;

/// A class, so that the overloads can call each other in any order.
struct Encoder {
    // An enum becomes its number, which is the form the decoder reads back.
    static Json encode(const Plain auto& value) { return value; }
    static Json encode(double number) { return jsonNumber(number); }
    static Json encode(const StoredJson& stored) {
        return stored.text.empty() ? Json::object() : Json::parse(stored.text);
    }

    template <class Value>
    static Json encode(const std::optional<Value>& value) {
        // The null for a missing value is dropped by `put` when it is a field, but stays as an
        // entry in a list, where it holds the position.
        return value ? encode(*value) : Json();
    }

    template <class Value>
    static Json encode(const std::shared_ptr<Value>& value) {
        return value ? encode(*value) : Json();
    }

    // A `std::string` is a random access range too; excluding plain types keeps it from matching
    // here as well and being ambiguous.
    template <std::ranges::random_access_range List>
    requires(!Plain<List>) static Json encode(const List& list) {
        Json::array_t array;
        array.reserve(list.size());
        for (const auto& entry : list) array.push_back(encode(entry));
        return array;
    }

    template <class Value>
    static Json encode(const std::map<int, Value>& map) {
        Json object = Json::object();
        for (const auto& [key, value] : map) object[std::to_string(key)] = encode(value);
        return object;
    }

    /// A monster has no acupoints: its record is empty.
    static Json encode(const StatBonus& bonus) { return bonus == StatBonus{} ? Json::object() : encodeFields(bonus); }

    template <Stored Record>
    static Json encode(const Record& record) {
        if constexpr (Guarded<Record>) {
            Record copy = record;
            Schema<Record>::checkData(copy);
            return encodeFields(copy);
        } else {
            return encodeFields(record);
        }
    }

    template <class Record>
    static Json encodeFields(const Record& record) {
        Json object = Json::object();
        if constexpr (ModelClass<Record>) {
            // This assignment replaces the whole object, so it must come before the marker and the
            // fields.
            object = encode(record.unknownFields);
            object[kMarkerKey][kClassNameKey] = Schema<Record>::kClassName;
        }
        Schema<Record>::fields([&](const char* key, auto member) { put(object, key, encode(record.*member)); });
        return object;
    }

    /// An absent value is not written.
    static void put(Json& object, const char* key, Json value) {
        // `emplace` does not overwrite an existing key. Decoding keeps schema keys out of the
        // unknown fields, so a field finds its place free.
        if (!value.is_null()) object.emplace(key, std::move(value));
    }
};

}  // namespace

Json serialize(const GameData& game) {
    return Encoder::encode(game);
}

Json serialize(const PlayerSnapshot& snapshot) {
    return Encoder::encode(snapshot);
}

}  // namespace tovrane
