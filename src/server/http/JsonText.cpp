/*
 * Builds JSON by joining the texts of values that are already JSON, so that only a string goes
 * through the JSON library, which quotes and escapes it.
 */
#include "server/http/JsonText.h"

#include <nlohmann/json.hpp>

#include "base/Json.h"

namespace tovrane::server {

JsonText::JsonText(std::initializer_list<Member> members) : JsonText(object(members)) {}

JsonText::JsonText(const std::string& text) : text_(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace)) {}

JsonText JsonText::object(const std::vector<Member>& members) {
    std::string json = "{";
    for (const auto& [name, value] : members) {
        // The opening brace makes the size 1, so a comma goes before each member but the first: a
        // and b holding 1 and 2 give {"a":1,"b":2}.
        json.append(json.size() > 1 ? ",\"" : "\"").append(name).append("\":").append(value.text_);
    }
    return verbatim(std::move(json) + '}');
}

JsonText JsonText::list(const std::vector<JsonText>& elements) {
    std::string json = "[";
    for (const JsonText& element : elements) json.append(json.size() > 1 ? "," : "").append(element.text_);
    return verbatim(std::move(json) + ']');
}

JsonText JsonText::verbatim(std::string json) {
    JsonText value;
    value.text_ = std::move(json);
    return value;
}

}  // namespace tovrane::server
