/*
 * Converts between UTF-8 and code points without ever failing: what is not valid becomes
 * `REPLACEMENT`. Both directions share `SMALLEST`, by which `decode` rejects over-long forms and
 * `encode` picks the shortest length.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine::Utf8 {

namespace {

/// By the length of a sequence, the first character that needs it.
constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};

bool isScalar(char32_t code)
{
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

std::u32string decode(std::string_view bytes)
{
    std::u32string characters;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i++]);
        // The leading one bits give the length: 0xE4 is 11100100, so 3. A count of 0 is ASCII, and
        // 1 is a continuation byte without a lead.
        const int length = std::countl_one(lead);
        if (length < 2 || length > 4) {
            characters += length == 0 ? lead : REPLACEMENT;
            continue;
        }
        char32_t code = lead & (0x7F >> length);
        int taken = 1;
        // Stops before a byte that does not continue the sequence, so that byte is read as the
        // next lead.
        for (; taken < length && i < bytes.size() && (bytes[i] & 0xC0) == 0x80; ++taken)
            code = code << 6 | (bytes[i++] & 0x3F);
        characters += taken == length && code >= SMALLEST[length] && isScalar(code) ? code : REPLACEMENT;
    }
    return characters;
}

std::string encode(std::u32string_view characters)
{
    std::string bytes;
    for (char32_t code : characters) {
        if (!isScalar(code))
            code = REPLACEMENT;
        int length = 4;
        // Ends at length 1 at the latest, whose smallest character is 0.
        while (code < SMALLEST[length])
            --length;
        // For length 3 this is 0x1FE0, and the cast to `char` keeps the low byte, 0xE0.
        const unsigned marker = length == 1 ? 0 : 0xFF00 >> length;
        bytes += static_cast<char>(marker | code >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest)
            bytes += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
    }
    return bytes;
}

} // namespace engine::Utf8
