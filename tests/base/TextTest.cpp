/*
 * Edge cases fix how numbers, JSON, UTF-8 text and URL values are written and read back. Most
 * expectations are exact strings, so a change in rounding, clamping or escaping shows at once.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/Failure.h"
#include "base/Json.h"
#include "base/NumberText.h"
#include "base/RandomSource.h"
#include "base/Url.h"
#include "base/Utf8.h"

namespace tovrane {
namespace {

TEST(NumberText, IsShortestWithinFourteenDigits) {
    // Fourteen significant digits hide the error in 0.1 + 0.2. 99999999999999 just fits, while
    // 1e14 needs fifteen and turns to an exponent.
    const std::pair<double, const char*> cases[] = {
        {-0.0, "0"},
        {120, "120"},
        {0.1 + 0.2, "0.3"},
        {-1.5, "-1.5"},
        {1.0 / 3, "0.33333333333333"},
        {99999999999999, "99999999999999"},
        {1e14, "1e+14"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(numberText(value), text);
}

TEST(NumberText, OnlyWholeFiniteTextsAreNumbers) {
    EXPECT_EQ(parseNumber("-12.5"), -12.5);
    for (const char* text : {"", "12a", "nan", "inf", "1e999"}) EXPECT_FALSE(parseNumber(text)) << text;
}

TEST(Json, EveryDoubleComesBackExactly) {
    // The fixed seed repeats the same values in each run. Scaling by powers of two from -60 to 60
    // covers tiny and huge numbers.
    SeededRandom random(1);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::ldexp(random.real(), random.integer(-60, 60));
        ASSERT_EQ(numberOf(*parseJson(dumpJson(value))), value);
    }
}

TEST(Json, RefusesWhatItCouldNotHandleSafely) {
    EXPECT_FALSE(parseJson(std::string(100000, '[') + std::string(100000, ']')));
    // Brackets inside a string are not nesting, even after an escaped quote.
    EXPECT_TRUE(parseJson("[\"\\\"" + std::string(100, '[') + "\"]"));
    EXPECT_THROW(dumpJson({{"gold", {std::numeric_limits<double>::quiet_NaN()}}}), Failure);
}

TEST(Utf8, CutsByCharacters) {
    EXPECT_EQ(SubStringGetTotalIndex("宝剑a"), 3);
    // A stray continuation byte and a sequence cut short count as one character each.
    EXPECT_EQ(SubStringGetTotalIndex("\x80\xe5\xae"), 2);
    EXPECT_EQ(SubStringUTF8("宝剑a", 2, 3), "剑a");
    EXPECT_EQ(SubStringUTF8("宝剑a", -1), "a");
    // A start before the text is moved to its first character.
    EXPECT_EQ(SubStringUTF8("宝剑a", -9, 1), "宝");
    EXPECT_EQ(SubStringUTF8("宝剑a", 2, 1), "");
    EXPECT_EQ(SubStringUTF8("宝剑a", 4), "");
    EXPECT_EQ(SubStringUTF8("a\xe5\xae", 2), "\xe5\xae");
}

TEST(Utf8, WrapsCompleteLinesOnly) {
    EXPECT_EQ(CutStringUTF8("一二三四五", 1, 5), "一二\n三四\n五");
    // Text after the last newline is dropped as incomplete, so "ab" alone, below, leaves just an
    // empty line.
    EXPECT_EQ(CutStrContentUTF8("ab\ncd\nef", 15), "ab\ncd\n");
    EXPECT_EQ(CutStrContentUTF8("abc\ndefg\n", 1), "ab\nc\nd\nef\ng\n");
    EXPECT_EQ(CutStrContentUTF8("a\n\nb\n", 15), "a\n\nb\n");
    EXPECT_EQ(CutStrContentUTF8("ab", 15), "\n");
}

TEST(Url, NoValueCanAddAParameter) {
    EXPECT_EQ(percentEncode("a-1&u=2+剑"), "a-1%26u%3D2%2B%E5%89%91");
    // Decoding takes lower-case hex and reads a plus as a space, which is why encoding must write
    // a real plus as %2B.
    EXPECT_EQ(percentDecode("a-1%26u%3d2+%E5%89%91"), "a-1&u=2 剑");
    for (const char* broken : {"%", "%4", "%4g", "%-1"}) EXPECT_FALSE(percentDecode(broken)) << broken;
}

}  // namespace
}  // namespace tovrane
