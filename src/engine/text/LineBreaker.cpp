/*
 * Cuts a text at its newlines into paragraphs, then takes lines off the front of each, as many
 * characters at a time as fit. All widths are sums of advances in font sizes, so the limit must be
 * in that unit too.
 */
#include "engine/text/LineBreaker.h"

#include "engine/text/Font.h"

namespace engine {

namespace {

constexpr std::u32string_view CLOSING = U"，。、；：！？）》〉」』】〕”’…—～％·,.;:!?)]}%";
constexpr std::u32string_view OPENING = U"（《〈「『【〔“‘([{";
/// Lets a line that is exactly as wide as its box survive rounding.
constexpr float TOLERANCE = 1e-3f;

bool isIdeographic(char32_t code)
{
    return code >= 0x2E80;
}

bool mayBreakBetween(char32_t before, char32_t after)
{
    // The bans come first and so win over the permissions below. A space stays with the word
    // before it.
    if (after == U' ' || CLOSING.find(after) != CLOSING.npos || OPENING.find(before) != OPENING.npos)
        return false;
    return before == U' ' || isIdeographic(before) || isIdeographic(after);
}

/// How many characters of a paragraph go on its first line; at least one.
std::size_t firstLineLength(std::u32string_view paragraph, Font& font, float limit)
{
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i]))
            lastBreak = i;
        width += font.advance(paragraph[i]);
        // Spaces may hang over the limit. With advances of 1 and a limit of 3.5, "ab cd" overflows
        // at "c" and is cut after the space, at 3. Without a break it is cut before the character
        // that overflows, but never at 0, or `breakLines` would not advance.
        if (i > 0 && paragraph[i] != U' ' && width > limit + TOLERANCE)
            return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

} // namespace

std::vector<std::u32string> breakLines(std::u32string_view text, Font& font, float limit)
{
    std::vector<std::u32string> lines;
    for (std::size_t start = 0; start < text.size();) {
        // On the last paragraph `find` gives `npos`, and `substr` clamps the length to what is
        // left.
        std::u32string_view paragraph = text.substr(start, text.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        // Runs at least once, so that an empty paragraph still gives an empty line.
        do {
            auto line = paragraph.substr(0, limit > 0 ? firstLineLength(paragraph, font, limit) : paragraph.size());
            paragraph.remove_prefix(line.size());
            // Only a wrapped line loses its trailing spaces; the end of a paragraph keeps them.
            while (!paragraph.empty() && line.ends_with(U' '))
                line.remove_suffix(1);
            lines.emplace_back(line);
        } while (!paragraph.empty());
    }
    return lines;
}

float lineWidth(std::u32string_view line, Font& font)
{
    float width = 0;
    for (const char32_t code : line)
        width += font.advance(code);
    return width;
}

} // namespace engine
