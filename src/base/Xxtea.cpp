/*
 * Enciphers a text as one block of 32-bit words and reverses that. Both directions fold the key,
 * size the block and mix words with the same helpers, and decryption visits rounds and words in
 * exactly the opposite order. No checksum is stored: the length in the last word is what shows
 * whether the key fitted.
 */
#include "base/Xxtea.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tovrane {

namespace {

static_assert(std::endian::native == std::endian::little, "words are copied straight from the bytes");

using Word = std::uint32_t;
using Key = std::array<Word, 4>;

constexpr Word kDelta = 0x9e3779b9;
constexpr std::size_t kShortestBlock = 2;

Key foldKey(std::string_view text) {
    Key key{};
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Byte 5 lands in word 1, shifted by 8. Byte 16 wraps round to word 0 and is xored over
        // byte 0. A short key leaves the remaining bytes zero.
        key[i / sizeof(Word) % key.size()] ^= Word{static_cast<unsigned char>(text[i])} << (i % sizeof(Word) * 8);
    }
    return key;
}

std::size_t blockLength(std::size_t textLength) {
    // Five bytes need two words, plus one for the length. An empty text would need just one, so it
    // is raised to the minimum of two.
    return std::max((textLength + sizeof(Word) - 1) / sizeof(Word) + 1, kShortestBlock);
}

Word roundCount(std::size_t words) {
    // Short blocks get more rounds: 32 for two words, 6 from 53 words up.
    return static_cast<Word>(6 + 52 / words);
}

/// What a round adds to word `at`, given its two neighbours.
Word mix(Word left, Word right, Word sum, std::size_t at, const Key& key) {
    // Shifts bind tighter than the xors, so the key index is `at ^ (sum >> 2)`, masked to one of
    // four words.
    return ((left >> 5 ^ right << 2) + (right >> 3 ^ left << 4)) ^ ((sum ^ right) + (key[(at ^ sum >> 2) & 3] ^ left));
}

std::vector<Word> toWords(std::string_view bytes, std::size_t count) {
    // The words start at zero, which pads a text that does not fill its last word.
    std::vector<Word> words(count);
    if (!bytes.empty()) std::memcpy(words.data(), bytes.data(), bytes.size());
    return words;
}

std::string toBytes(const std::vector<Word>& words, std::size_t length) {
    return {reinterpret_cast<const char*>(words.data()), length};
}

}  // namespace

std::string xxteaEncrypt(std::string_view text, std::string_view keyText) {
    const Key key = foldKey(keyText);
    std::vector<Word> block = toWords(text, blockLength(text.size()));
    block.back() = static_cast<Word>(text.size());

    const std::size_t last = block.size() - 1;
    Word left = block.back();
    for (Word round = 1; round <= roundCount(block.size()); ++round) {
        for (std::size_t at = 0; at <= last; ++at) {
            // The left neighbour already has this round's value while the right one is still old,
            // except for the last word, whose right neighbour is the updated word 0. Decryption
            // relies on this order.
            left = block[at] += mix(left, block[at == last ? 0 : at + 1], round * kDelta, at, key);
        }
    }
    return toBytes(block, block.size() * sizeof(Word));
}

std::optional<std::string> xxteaDecrypt(std::string_view bytes, std::string_view keyText) {
    if (bytes.size() % sizeof(Word) != 0 || bytes.size() < kShortestBlock * sizeof(Word)) return std::nullopt;
    const Key key = foldKey(keyText);
    std::vector<Word> block = toWords(bytes, bytes.size() / sizeof(Word));

    const std::size_t last = block.size() - 1;
    Word right = block.front();
    for (Word round = roundCount(block.size()); round >= 1; --round) {
        for (std::size_t at = block.size(); at-- > 0;) {
            right = block[at] -= mix(block[at == 0 ? last : at - 1], right, round * kDelta, at, key);
        }
    }
    // Three words admit only lengths 5 to 8. A wrong key seldom yields such a number, and the
    // check also keeps the copy below inside the block.
    if (blockLength(block.back()) != block.size()) return std::nullopt;
    return toBytes(block, block.back());
}

}  // namespace tovrane
