/*
 * Fixed inputs with known results pin down the signing, the cipher and the launch seed, and a
 * deliberately raised failure pins down the printed report.
 */
#include <gmock/gmock.h>

#include "base/Failure.h"
#include "base/Hash.h"
#include "base/RandomSource.h"
#include "base/Signing.h"
#include "base/Xxtea.h"

namespace tovrane {
namespace {

TEST(Signing, DigestsTheReversedBytesOfTextAndConstant) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const std::string reversedKey(secretKey().rbegin(), secretKey().rend());
    // Bytes are reversed, not characters: 剑 is e5 89 91 in UTF-8. The literal is split because
    // `\xe5a` would be read as one escape.
    EXPECT_EQ(getSecretKey("a剑"), md5Hex(reversedKey + "\x91\x89\xe5" + "a"));
    EXPECT_EQ(keyedDigest("120"), getSecretKey("120" + reversedKey.substr(1, 9)));
}

TEST(Xxtea, ComesBackOnlyWholeAndUnderItsKey) {
    const std::string key = "twenty-characters-ok";
    for (const std::string& text :
         {std::string(), std::string("a\0b", 3), std::string("four"), std::string(999, 'x')}) {
        const std::string cipher = xxteaEncrypt(text, key);
        EXPECT_EQ(xxteaDecrypt(cipher, key), text);
        EXPECT_FALSE(xxteaDecrypt(cipher, "twenty-characters-no"));
        // Cutting four bytes leaves a whole number of cipher words, so the length alone cannot
        // give the damage away.
        EXPECT_FALSE(xxteaDecrypt(cipher.substr(0, cipher.size() - 4), key));
    }
    // The cipher's published vector for two zero words under the zero key.
    EXPECT_EQ(xxteaEncrypt("", ""), "\xab\x04\x37\x05\x80\x8c\x5d\x57");
}

TEST(RandomSource, TheLaunchSeedIsTheClockReversed) {
    // The clock reversed is 3210000071, of which the first six digits count. Below, 000001 shrinks
    // to 1.
    EXPECT_EQ(seedFromTime(1700000123), 321000);
    EXPECT_EQ(seedFromTime(1700100000), 1);
}

// Kept out of line so that the stack trace has a frame of this name for the pattern to find.
[[gnu::noinline]] void openTheMissingRow() {
    throw Failure("row 7 is missing");
}

TEST(ErrorHook, PrintsWhereTheFailureWasRaisedAndLetsTheGameGoOn) {
    testing::internal::CaptureStderr();
    guarded(openTheMissingRow);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex(
                    "-{40}\nERROR: row 7 is missing\n\n[^\n]*openTheMissingRow[^\n]*IntegrityTest.cpp.*\n-{40}\n"));
}

}  // namespace
}  // namespace tovrane
