/*
 * Computes MD5 and SHA-256 digests and random tokens with OpenSSL and writes them as hexadecimal
 * text. Both digests go through `digestHex`, and all output through `hex`. A refusal by OpenSSL
 * throws `Failure`, so no caller receives a partial digest or a predictable token.
 */
#include "base/Hash.h"

#include <array>
#include <span>
#include <vector>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "base/Failure.h"

namespace tovrane {

namespace {

std::string hex(std::span<const unsigned char> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        // The high half goes first and zeros are kept, so the text has exactly two digits for each
        // byte: 0x0a becomes "0a".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xf];
    }
    return text;
}

std::string digestHex(std::string_view bytes, const EVP_MD* algorithm) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr) == 1,
            "OpenSSL cannot compute a digest");
    // The buffer has room for the longest digest; `size` says how much was filled, such as 16
    // bytes for MD5, which give 32 digits.
    return hex({digest.data(), size});
}

}  // namespace

// Each algorithm is fetched once: the look-up costs more than the digest of a short text.
std::string md5Hex(std::string_view bytes) {
    // Initialising a local static is thread-safe, so concurrent first calls still fetch once. The
    // algorithm is kept until the process ends.
    static const EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return digestHex(bytes, algorithm);
}

std::string sha256Hex(std::string_view bytes) {
    static const EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return digestHex(bytes, algorithm);
}

std::string randomToken(std::size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    require(RAND_bytes(bytes.data(), static_cast<int>(byteCount)) == 1, "the system has no randomness to give");
    return hex(bytes);
}

}  // namespace tovrane
