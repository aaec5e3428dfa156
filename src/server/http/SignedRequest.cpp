/*
 * Splits the query at its last "&key=", reads the fields before it, adds the form's info for an
 * upload, and returns the fields only if the key equals what getSecretKey makes of the signed
 * text.
 */
#include "server/http/SignedRequest.h"

#include <algorithm>

#include "base/Signing.h"

namespace tovrane::server {

Fields signedFields(const HttpRequest& request) {
    constexpr std::string_view kKeyField = "&key=";
    const std::string_view target = request.target;
    const std::string_view query = target.substr(target.find('?') + 1);
    const auto keyAt = query.rfind(kKeyField);
    if (keyAt == std::string_view::npos) throw Rejection(Status::Forbidden, "no signature");

    std::string signedText(query.substr(0, keyAt));
    Fields fields;
    fields.read(signedText);
    if (request.method == Method::Post) {
        // Anything more in the form would not be covered by the signature.
        const bool isInfoAlone = request.body.starts_with("info=") && request.body.find('&') == std::string::npos;
        if (!isInfoAlone) throw Rejection(Status::BadRequest, "not the form of an upload");
        fields.read(request.body);
        // The info goes in after the first field: a=1&b=2 with info x is signed as a=1&info=x&b=2.
        // With one field alone there is no &, and it goes at the end.
        signedText.insert(std::min(signedText.find('&'), signedText.size()), "&info=" + fields.text("info"));
    }
    if (query.substr(keyAt + kKeyField.size()) != getSecretKey(signedText)) {
        throw Rejection(Status::Forbidden, "a wrong signature");
    }
    return fields;
}

}  // namespace tovrane::server
