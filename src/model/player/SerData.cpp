/*
 * Turns the service's player record from JSON into typed fields and back. The forEachField lists
 * drive both ways: readRecord and writeRecord visit the same fields, and each field's type picks
 * the overload of read or written. Reading is lenient, so an unusable value leaves a default
 * rather than an error. Nested records take the same path, with the templates calling each other
 * through read and written.
 */
#include "model/player/SerData.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "model/JsonNumber.h"
#include "tables/GameTemplate.h"

namespace tovrane {
namespace {

constexpr int kChestCount = 3;

// Lets one field list serve a const record for writing and a plain one for reading.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The field's name is also its JSON key, so renaming a field changes what is read and written.
#define FIELD(name) visit(#name, record.name)

void forEachField(Is<CultivationRecord> auto& record, auto&& visit) {
    FIELD(level), FIELD(exp), FIELD(mode), FIELD(start), FIELD(stop), FIELD(time), FIELD(holdtime), FIELD(cost);
}

void forEachField(Is<DailyRecord> auto& record, auto&& visit) {
    FIELD(is_new), FIELD(ts), FIELD(data);
}

void forEachField(Is<LoginGift> auto& record, auto&& visit) {
    FIELD(gp);
}

void forEachField(Is<ServerRecord> auto& record, auto&& visit) {
    FIELD(id), FIELD(deviceId), FIELD(iscert), FIELD(loginTime), FIELD(time);
    FIELD(yb), FIELD(gold), FIELD(vipLevel), FIELD(tequan), FIELD(tequan_time);
    FIELD(speed_rate), FIELD(curSpeedSelect);
    FIELD(xiulian), FIELD(daily_task), FIELD(loginGift), FIELD(achieve);
    FIELD(qqfl), FIELD(gift_qiri), FIELD(gift_qiri_fetched), FIELD(gift_xs), FIELD(gift_xs_fetched);
    FIELD(invt_code), FIELD(friend_code);
}

#undef FIELD

/// The service sends some records as the JSON text in which it stores them.
Json unwrapped(const Json& value) {
    // Text that does not parse becomes null, which readRecord takes as no record.
    return value.is_string() ? parseJson(value.get_ref<const std::string&>()).value_or(Json()) : value;
}

template <class Record>
std::optional<Record> readRecord(const Json& value);

void read(const Json& value, double& number) {
    number = numberOf(value).value_or(0);
}
void read(const Json& value, bool& flag) {
    flag = value == true || value == "true";
}

template <std::integral Whole>
void read(const Json& value, Whole& number) {
    // 2.9 becomes 2; a value that is no number, or that wholeNumber refuses, becomes 0.
    number = wholeNumber<Whole>(std::trunc(numberOf(value).value_or(0))).value_or(0);
}

void read(const Json& value, std::string& text) {
    // An id sent as the number 42 arrives as "42"; a value that is neither text nor number leaves
    // the field as it was.
    if (value.is_string()) text = value.get<std::string>();
    if (value.is_number()) text = value.dump();
}

void read(const Json& value, Privilege& privilege) {
    int cards = 0;
    read(value, cards);
    privilege = static_cast<Privilege>(cards);
}

/// The claimed chests, keyed by number or listed by position.
void read(const Json& value, std::set<int>& chests) {
    for (int chest = 1; chest <= kChestCount; ++chest) {
        const bool listed = value.is_array() && std::cmp_less_equal(chest, value.size());
        // [true,false,true] gives chests 1 and 3, and {"2":1} gives chest 2. Any mark but null and
        // false counts as claimed.
        const Json& mark = listed ? value[chest - 1] : memberOf(value, std::to_string(chest));
        if (!mark.is_null() && mark != false) chests.insert(chest);
    }
}

/// The claimed achievements.
void read(const Json& value, std::vector<int>& rows) {
    const Json claims = unwrapped(value);
    if (!claims.is_array()) return;
    // The new entry starts at 0 and is 0 again if its pid is unusable, so the erase below removes
    // it.
    for (const Json& claim : claims) read(memberOf(claim, "pid"), rows.emplace_back());
    std::erase(rows, 0);
}

void read(const Json& value, std::optional<CultivationRecord>& record) {
    // This overload wins over the template below, so a nested record also passes the level check
    // in fromJson.
    record = CultivationRecord::fromJson(value);
}

template <class Record>
void read(const Json& value, std::optional<Record>& record) {
    record = readRecord<Record>(unwrapped(value));
}

template <class Record>
std::optional<Record> readRecord(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    Record record;
    forEachField(record, [&](const char* name, auto& field) { read(memberOf(value, name), field); });
    return record;
}

template <class Record>
Json writeRecord(const Record& record);

Json written(const auto& plain) {
    return plain;
}
Json written(double number) {
    return jsonNumber(number);
}

Json written(const std::set<int>& chests) {
    Json marks = Json::object();
    // Chests 1 and 3 are written as {"1":1,"3":1}, the keyed form that read accepts.
    for (int chest : chests) marks[std::to_string(chest)] = 1;
    return marks;
}

Json written(const std::vector<int>& rows) {
    Json claims = Json::array();
    for (int row : rows) claims.push_back({{"pid", row}});
    // Goes out as JSON text, which read unwraps on the way back: row 5 gives [{"pid":5}].
    return claims.dump();
}

template <class Record>
Json written(const std::optional<Record>& record) {
    // An absent record is written as null, which reads back as absent.
    return record ? writeRecord(*record) : Json();
}

template <class Record>
Json writeRecord(const Record& record) {
    Json object;
    forEachField(record, [&](const char* name, const auto& field) { object[name] = written(field); });
    return object;
}

}  // namespace

std::optional<CultivationRecord> CultivationRecord::fromJson(const Json& value) {
    const auto record = readRecord<CultivationRecord>(unwrapped(value));
    // Every fight looks the level up, so one that the game lacks would stop them all.
    if (record && record->level != 0 && !gamedata::data().lightattribute.find(record->level)) return std::nullopt;
    return record;
}

std::optional<DailyRecord> DailyRecord::fromJson(const Json& value) {
    // Not unwrapped as a cultivation record is: this one has to come as an object, and JSON text
    // gives nothing.
    return readRecord<DailyRecord>(value);
}

void SerData::init(const Json& record) {
    // Replaces the whole record: input that is no object leaves the defaults, not the earlier
    // data.
    data = readRecord<ServerRecord>(record).value_or(ServerRecord{});
}

Json SerData::toJson() const {
    return writeRecord(data);
}

}  // namespace tovrane
