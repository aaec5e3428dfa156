#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovrane {

/// XXTEA over little-endian words, the last of which holds the text's length. A key longer than the cipher's
/// 16 bytes is folded onto them.
std::string xxteaEncrypt(std::string_view text, std::string_view key);

/// Nothing when the bytes are cut off or were enciphered under another key.
std::optional<std::string> xxteaDecrypt(std::string_view bytes, std::string_view key);

}  // namespace tovrane
