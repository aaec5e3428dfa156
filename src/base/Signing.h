#pragma once

#include <string>
#include <string_view>

namespace tovrane {

/// `SECRET_KEY`, the constant shared with the web service: the environment's TOVRANE_SECRET_KEY, else the built-in one.
const std::string& secretKey();

/// Whether the signing constant is the published one, which is good for local play only.
bool usesDefaultSecretKey();

/// The signature of a request: 32 lower-case hexadecimal digits.
std::string getSecretKey(std::string_view text);

/// The digest that guards a saved value, an item or a table row against editing.
std::string keyedDigest(std::string_view text);

}  // namespace tovrane
