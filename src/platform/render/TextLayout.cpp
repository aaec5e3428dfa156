/*
 * Lays text out in three passes: it is measured letter by letter, cut into lines, and each line's
 * letters get pen positions. The lines are spans into the vector of letters, which must stay
 * unchanged until the layout is done.
 */
#include "platform/render/TextLayout.h"

#include <span>

#include "platform/render/CodePoints.h"
#include "platform/render/Font.h"

namespace tovrane {
namespace {

/// Chinese characters are centred this many font sizes above the baseline.
constexpr float kMiddleAboveBaseline = 0.36F;
/// A line may overrun by rounding error.
constexpr float kWrapTolerance = 0.01F;
constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》」』】”’…%,.;:?!)]";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([";

struct Letter {
    char32_t character;
    Font* font;
    float advance;
};
using Line = std::span<const Letter>;

std::vector<Letter> measureLetters(std::string_view text, Font& font, float fontSize) {
    std::vector<Letter> letters;
    letters.reserve(text.size());
    while (!text.empty()) {
        char32_t character = takeCodePoint(text);
        if (character == U'\t') character = U' ';
        if (character == U'\n') letters.push_back({character, nullptr, 0});
        // This drops the other control characters, and also ends the turn of a line feed, which
        // was kept above without a font or width to mark the break.
        if (character < U' ') continue;
        const Font::Measure measure = font.measure(character);
        letters.push_back({character, measure.provider, measure.advance * fontSize});
    }
    return letters;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // These bans come first and so win over the rule below. No break falls before a space, so a
    // run of spaces stays with the word before it.
    if (after == U' ' || kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return before == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

/// How many letters go on the first line: at least one, unless that is a line break.
std::size_t firstLineLength(Line letters, float wrapWidth) {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == U'\n') return i;
        width += letters[i].advance;
        // The first letter is taken however wide it is, so that breakIntoLines always moves on.
        if (wrapWidth <= 0 || i == 0) continue;
        if (mayBreakBetween(letters[i - 1].character, character)) lastBreak = i;
        // With letters 10 wide and a wrap width of 45, "ab cde" overruns at d and breaks before c.
        // A word with no break in it is cut at the letter that overruns. Spaces may overrun, as
        // they are trimmed from wrapped lines.
        if (width > wrapWidth + kWrapTolerance && character != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return letters.size();
}

std::vector<Line> breakIntoLines(Line rest, float wrapWidth) {
    std::vector<Line> lines;
    while (true) {
        Line line = rest.first(firstLineLength(rest, wrapWidth));
        rest = rest.subspan(line.size());
        const bool wrapped = !rest.empty() && rest.front().character != U'\n';
        while (wrapped && !line.empty() && line.back().character == U' ') line = line.first(line.size() - 1);
        lines.push_back(line);
        if (rest.empty()) return lines;
        // The line feed is consumed here, so a text that ends in one gets an empty last line.
        if (!wrapped) rest = rest.subspan(1);
    }
}

float widthOf(Line line) {
    float width = 0;
    for (const Letter& letter : line) width += letter.advance;
    return width;
}

}  // namespace

TextLayout layOutText(std::string_view text, Font& font, const TextLayout::Style& style) {
    const std::vector<Letter> letters = measureLetters(text, font, style.fontSize);
    const std::vector<Line> lines = breakIntoLines(letters, style.wrapWidth);
    const float lineHeight = style.fontSize * style.lineHeight;

    TextLayout layout{.size = {0, lineHeight * static_cast<float>(lines.size())}, .fontSize = style.fontSize};
    for (const Line line : lines) layout.size.width = std::max(layout.size.width, widthOf(line));

    // Size 20 with line height 1.25 puts the first baseline at -12.5 - 7.2 = -19.7 and the next
    // one 25 lower.
    Vec2 pen{0, -lineHeight / 2 - kMiddleAboveBaseline * style.fontSize};
    for (const Line line : lines) {
        pen.x = (layout.size.width - widthOf(line)) * shareBefore(style.align);
        for (const Letter& letter : line) {
            if (letter.character != U' ') layout.glyphs.push_back({letter.character, letter.font, pen});
            pen.x += letter.advance;
        }
        pen.y -= lineHeight;
    }
    return layout;
}

}  // namespace tovrane
