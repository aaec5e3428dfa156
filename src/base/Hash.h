#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tovrane {

/// Digests in lower-case hexadecimal.
std::string md5Hex(std::string_view bytes);
std::string sha256Hex(std::string_view bytes);

/// `byteCount` unguessable bytes, in hexadecimal.
std::string randomToken(std::size_t byteCount = 16);

}  // namespace tovrane
