/*
 * Builds model records from parsed JSON, guided by the field lists in `Schema`. `decodeRoot` first
 * searches the whole tree for a foreign class marker; then the `decode` overloads call each other
 * down through records, lists and maps, and one misfit fails the root. Each record is completed
 * after its fields: unknown fields are set aside, usability is tested and digests are checked or
 * renewed. The entry points differ in preparation: a game must carry a marker, while a snapshot
 * first has some numeric text turned into numbers.
 */
#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "base/NumberText.h"
#include "model/JsonNumber.h"
#include "model/save/Encoding.h"
#include "model/save/Schema.h"

namespace tovrane {
namespace {

// A class that is new to the model must be listed here, or its own marker counts as foreign and
// fails the input.
constexpr std::string_view kModelClasses[] = {
    Schema<GameData>::kClassName, Schema<UserData>::kClassName, Schema<EquipItem>::kClassName,
    Schema<PetData>::kClassName,  Schema<DictData>::kClassName, Schema<EnemyBattler>::kClassName,
};

/// Null for a value without a marker.
const Json& classNameOf(const Json& json) {
    return memberOf(memberOf(json, kMarkerKey), kClassNameKey);
}

bool isText(const Json& json, std::string_view text) {
    return json.is_string() && json.get_ref<const std::string&>() == text;
}

/// Also looks into the fields that decoding would only carry along or pass over.
bool namesForeignClass(const Json& json) {
    if (!json.is_structured()) return false;
    const Json& name = classNameOf(json);
    const auto isNamed = [&](std::string_view modelClass) { return isText(name, modelClass); };
    // A marker whose name is not a string matches no class either, so it counts as foreign.
    if (!name.is_null() && std::ranges::none_of(kModelClasses, isNamed)) return true;
    return std::any_of(json.begin(), json.end(), namesForeignClass);
}

void restamp(UserData& user) {
    user.stampGuardedValues();
}
void restamp(EquipItem& item) {
    item.resetSecret();
}

/// Each `decode` gives false when the input does not fit, and may have changed its target by then.
class Decoder {
public:
    explicit Decoder(Digests digests) : digests_(digests) {}

    template <class Record>
    std::optional<Record> decodeRoot(const Json& json) const {
        Record record;
        // The record is local, so one that was half filled when decoding failed does not reach the
        // caller.
        if (namesForeignClass(json) || !decode(json, record)) return std::nullopt;
        return record;
    }

private:
    bool decode(const Json& json, bool& flag) const { return take(json.is_boolean(), json, flag); }
    bool decode(const Json& json, std::string& text) const { return take(json.is_string(), json, text); }
    bool decode(const Json& json, double& number) const { return take(json.is_number(), json, number); }

    template <std::signed_integral Whole>
    bool decode(const Json& json, Whole& number) const {
        const auto whole = json.is_number() ? wholeNumber<Whole>(json.get<double>()) : std::nullopt;
        // A misfit sets 0, so the enum overload below has a defined number to cast even when it
        // then reports failure.
        number = whole.value_or(0);
        return whole.has_value();
    }

    template <class Kind>
    requires std::is_enum_v<Kind>
    bool decode(const Json& json, Kind& kind) const {
        int number = 0;
        const bool fits = decode(json, number);
        kind = static_cast<Kind>(number);
        return fits;
    }

    bool decode(const Json& json, StoredJson& stored) const {
        // An empty object is kept as empty text, which the encoder turns back into an empty
        // object. Null also counts as empty here, but the type test below rejects it.
        stored.text = json.empty() ? "" : dumpJson(json);
        return json.is_object();
    }

    template <class Value>
    bool decode(const Json& json, std::optional<Value>& value) const {
        // Null fits and leaves the optional as it was. Anything else creates the value first and
        // then decodes into it.
        return json.is_null() || decode(json, value.emplace());
    }

    template <class Value>
    bool decode(const Json& json, std::shared_ptr<Value>& value) const {
        value = std::make_shared<Value>();
        return decode(json, *value);
    }

    template <class Value>
    bool decode(const Json& json, std::vector<Value>& list) const {
        // The size is taken before the type is known: null has size 0 and a scalar size 1, and
        // `decodeEach` turns both down.
        list.assign(json.size(), {});
        return decodeEach(json, list);
    }

    template <class Value, std::size_t size>
    bool decode(const Json& json, std::array<Value, size>& list) const {
        return json.size() == size && decodeEach(json, list);
    }

    template <class Value>
    bool decode(const Json& json, std::map<int, Value>& map) const {
        if (!json.is_object()) return false;
        for (const auto& [key, value] : json.items()) {
            // JSON keys are text, so "12" has to become 12 again. A key that does not give a whole
            // `int` fails the map.
            const std::optional<double> number = parseNumber(key);
            const std::optional<int> index = number ? wholeNumber<int>(*number) : std::nullopt;
            if (!index || !decode(value, map[*index])) return false;
        }
        return true;
    }

    template <Stored Record>
    bool decode(const Json& json, Record& record) const {
        if (!json.is_object()) return false;
        bool fits = true;
        Schema<Record>::fields([&](const char* key, auto member) {
            // After the first misfit the remaining fields are skipped, since `fits` is tested
            // before `decode`.
            if (const auto stored = json.find(key); stored != json.end())
                fits = fits && decode(*stored, record.*member);
        });
        if constexpr (ModelClass<Record>) fits = fits && decodeClassPart(json, record);
        // This is asked only when all fields fit, so `isUsable` does not see a half-decoded
        // record. It does see the values before the digest check may reset them.
        if constexpr (requires { Schema<Record>::isUsable(record); }) fits = fits && Schema<Record>::isUsable(record);
        // This comes last because it needs the decoded values, and nested items have had their own
        // turn by then. `restamp` has overloads for `UserData` and `EquipItem`, so a further
        // guarded class needs one too.
        if constexpr (Guarded<Record>) digests_ == Digests::Check ? Schema<Record>::checkData(record) : restamp(record);
        return fits;
    }

    /// The place of a record says what it is, so its marker may be left out, but must not name another class.
    template <class Record>
    bool decodeClassPart(const Json& json, Record& record) const {
        // Built once for each record class. The marker key counts as known, which keeps it out of
        // the unknown fields; the encoder writes it anew.
        static const auto known = [] {
            std::set<std::string_view> keys{kMarkerKey};
            Schema<Record>::fields([&](const char* key, auto) { keys.insert(key); });
            return keys;
        }();
        Json unknown = Json::object();
        for (const auto& [key, value] : json.items()) {
            // Fields that the schema does not name are carried along, so that the next save writes
            // them back instead of losing them.
            if (!known.contains(key)) unknown[key] = value;
        }
        const Json& name = classNameOf(json);
        return (name.is_null() || isText(name, Schema<Record>::kClassName)) && decode(unknown, record.unknownFields);
    }

    bool decodeEach(const Json& json, auto& list) const {
        if (!json.is_array()) return false;
        // Both callers have matched the list to the size of the JSON, so the index stays in range.
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!decode(json[i], list[i])) return false;
        }
        return true;
    }

    static bool take(bool fits, const Json& json, auto& value) {
        // `get_to` throws on a wrong type, so it must run only after the test has passed.
        if (fits) json.get_to(value);
        return fits;
    }

    Digests digests_;
};

}  // namespace

std::optional<GameData> unserializeGame(const Json& json, Digests digests) {
    // Nested records may leave out the marker, but the root may not: absent fields keep their
    // defaults, so an unrelated object could otherwise pass as a game.
    if (classNameOf(json).is_null()) return std::nullopt;
    return Decoder(digests).decodeRoot<GameData>(json);
}

std::optional<PlayerSnapshot> unserializeSnapshot(const Json& json) {
    Json record = json;
    // These may have passed through the service as numeric text.
    for (const char* key : {"uid", "charId", "xiulianLv"}) {
        // The text "42" becomes the number 42. Text that is no number stays, and decoding then
        // rejects it by its type.
        if (const auto number = numberOf(memberOf(record, key))) record[key] = *number;
    }
    return Decoder(Digests::Check).decodeRoot<PlayerSnapshot>(record);
}

}  // namespace tovrane
