/*
 * Reads typed values out of a decoded reply and throws `MalformedReply` as soon as one does not
 * fit. The numeric getters all pass through `number`, which sets the common bound, and then add
 * their own limits. A missing member reads as null, so the typed getters refuse it.
 */
#include "core/web/Reply.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "model/JsonNumber.h"

namespace tovrane {

namespace {

/// Beyond this a double no longer counts in ones, and sums could overflow into a balance that cannot be saved.
constexpr double kLargestAmount = 0x1p53;
/// The year 10000.
constexpr double kEndOfTime = 253402300800;

void expect(bool holds, std::string_view key, std::string_view kind) {
    if (!holds) throw MalformedReply(fmt::format("{} is not {}", key.empty() ? "a value" : key, kind));
}

}  // namespace

// Does not throw, so it can test for an optional member before a getter reads it.
bool ReplyValue::isNull() const {
    return json_->is_null();
}

double ReplyValue::number(std::string_view key) const {
    const std::optional<double> value = numberOf(at(key));
    // NaN fails the comparison too, so callers get a finite number.
    expect(value && std::abs(*value) <= kLargestAmount, key, "a number");
    return *value;
}

int ReplyValue::integer(std::string_view key) const {
    const double value = number(key);
    // Checked before the cast, which is undefined for a value out of range. The bound is strict:
    // 2147483646 passes, 2147483647 does not.
    expect(value == std::floor(value) && std::abs(value) < std::numeric_limits<int>::max(), key, "a whole number");
    return static_cast<int>(value);
}

std::int64_t ReplyValue::whole(std::string_view key) const {
    const std::optional<std::int64_t> value = wholeNumber<std::int64_t>(number(key));
    expect(value.has_value(), key, "a whole number");
    return *value;
}

UnixTime ReplyValue::time(std::string_view key) const {
    const double value = number(key);
    expect(value >= 0 && value < kEndOfTime, key, "a time");
    return static_cast<UnixTime>(value);
}

std::string ReplyValue::text(std::string_view key) const {
    expect(at(key).is_string(), key, "a text");
    return at(key).get<std::string>();
}

// The elements point into the reply's own JSON and must not be kept after it.
std::vector<ReplyValue> ReplyValue::list(std::string_view key) const {
    expect(at(key).is_array(), key, "a list");
    return {at(key).begin(), at(key).end()};
}

bool ReplyValue::flag(std::string_view key) const {
    expect(at(key).is_boolean(), key, "true or false");
    return at(key).get<bool>();
}

// Null is neither an object nor a list, so a missing member throws instead of counting as empty.
bool ReplyValue::isEmpty(std::string_view key) const {
    expect(at(key).is_structured(), key, "an object or a list");
    return at(key).empty();
}

// Compares the JSON directly, without the getters: a missing `ret` gives false and does not throw.
bool Reply::is(int ret) const {
    return body_["ret"].json() == ret;
}

}  // namespace tovrane
