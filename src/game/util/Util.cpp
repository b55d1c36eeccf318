// Numbers and text.

#include "game/util/Util.h"

#include "engine/core/Entropy.h"
#include "engine/storage/Base64.h"

#include <climits>
#include <cstdlib>
#include <random>
#include <sstream>

namespace vexmoor {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// The surrogates 0xD800 to 0xDFFF are left out because UTF-8 may not encode them; 0x10FFFF is the
// last code point of Unicode.
bool isCodePoint(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

void appendUtf8(std::string& out, char32_t c)
{
    constexpr unsigned char LEAD_BITS[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Counts the bytes after the lead, one for each limit reached. 0x20AC passes two of the three,
    // so it is written as 0xE2 0x82 0xAC. A value above 0x10FFFF would not fit this scheme, so
    // callers check first.
    const int trailing = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
    out += static_cast<char>(LEAD_BITS[trailing] | c >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i)
        out += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
}

/// Takes one character off the front of `bytes`; a byte that starts no well-formed character stands for '?'.
char32_t takeCharacter(std::string_view& bytes)
{
    constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    const std::size_t trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Rejects continuation bytes, leads beyond the four-byte form and characters cut off by the
    // end. Only the lead is gone by now, so the next call tries again at the byte after it.
    if (lead < 0xC0 || lead >= 0xF8 || bytes.size() < trailing)
        return '?';
    // The shift binds before the mask: the lead keeps 5, 4 or 3 bits for one, two or three
    // trailing bytes.
    char32_t c = lead & 0x3F >> trailing;
    for (const char byte : bytes.substr(0, trailing)) {
        if ((byte & 0xC0) != 0x80)
            return '?';
        c = c << 6 | (byte & 0x3F);
    }
    bytes.remove_prefix(trailing);
    // Refuses overlong forms too: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes must
    // reach, and gives one '?' for both bytes.
    return c >= SMALLEST[trailing] && isCodePoint(c) ? c : '?';
}

std::string_view asText(const unsigned char* bytes, int count)
{
    return {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count)};
}

const unsigned char* asBytes(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.c_str());
}

} // namespace

int Util::random(int lo, int hi)
{
    static std::minstd_rand generator(Entropy::seed());
    // The distribution requires an ordered range, so the upper end is raised where needed:
    // random(5, 2) gives 5.
    return std::uniform_int_distribution<int>(lo, std::max(lo, hi))(generator);
}

// Picks the partner for one swap of `shuffle`, with both ends possible, so that an item may also
// stay in place. `last` must not be negative.
int Util::shufflePlace(int last)
{
    static std::mt19937 generator(Entropy::seed());
    return std::uniform_int_distribution<int>(0, last)(generator);
}

bool Util::isInRandomRange(int p)
{
    return p > 0 && random(1, 100) >= p;
}

int Util::addClamped(int amount, int delta)
{
    // The sum is taken in 64 bits, so it cannot overflow before it is clamped: 5 and -8 give 0,
    // INT_MAX and 1 give INT_MAX.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{amount} + delta, 0, INT_MAX));
}

void Util::SeperateString(const std::string& text, char delimiter, std::vector<std::string>& out)
{
    std::istringstream stream(text);
    // For "a,,b," this adds "a", "" and "b"; an empty text adds nothing. What `out` held before
    // stays.
    for (std::string piece; std::getline(stream, piece, delimiter);)
        out.push_back(piece);
}

std::vector<std::string> Util::split(const std::string& text, char delimiter)
{
    std::vector<std::string> pieces;
    SeperateString(text, delimiter, pieces);
    return pieces;
}

void Util::StringReplace(std::string& text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
    // again. `from` must not be empty, as an empty text matches everywhere.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Util::ws2Utf8(std::wstring_view text)
{
    std::string bytes;
    for (const char32_t c : text)
        appendUtf8(bytes, isCodePoint(c) ? c : REPLACEMENT_CHARACTER);
    return bytes;
}

std::string Util::printableText(std::string_view bytes, int maxCharacters)
{
    std::string text;
    for (int count = 0; count < maxCharacters && !bytes.empty(); ++count) {
        const char32_t c = takeCharacter(bytes);
        // Line breaks and tabs are among these controls, which is what keeps the result on one
        // line. The limit counts characters, so the text may take up to four bytes for each.
        const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
        appendUtf8(text, control ? U' ' : c);
    }
    return text;
}

std::int64_t Util::toLong(const std::string& text)
{
    return std::strtoll(text.c_str(), nullptr, 10);
}

int Util::toInt(const std::string& text)
{
    return static_cast<int>(std::clamp<std::int64_t>(toLong(text), INT_MIN, INT_MAX));
}

std::string Util::floatToText(double value)
{
    return (std::ostringstream() << value).str();
}

std::string Util::base64EncodeFunc(const unsigned char* bytes, int count)
{
    return Base64::encode(asText(bytes, count));
}

std::string Util::base64EncodeFunc(const std::vector<unsigned char>& bytes)
{
    return base64EncodeFunc(bytes.data(), static_cast<int>(bytes.size()));
}

std::vector<unsigned char> Util::base64DecodeFunc(const unsigned char* text, int count)
{
    // Text that does not decode gives an empty result, which the caller cannot tell from encoded
    // nothing.
    const std::string bytes = Base64::decode(asText(text, count)).value_or("");
    return {bytes.begin(), bytes.end()};
}

std::string Util::base64DecodeFunc2(const unsigned char* text, int count)
{
    const std::string_view encoded = asText(text, count);
    std::string digits(encoded.substr(0, encoded.find('=')));
    std::erase_if(digits, [](char c) { return Base64::ALPHABET.find(c) == std::string_view::npos; });
    // Each digit carries 6 bits, so a group of four makes three bytes, and two or three left over
    // make one or two. Of five digits, the last is dropped.
    if (digits.size() % 4 == 1)
        digits.pop_back(); // too few bits for a byte
    const std::string bytes = Base64::decode(digits).value_or("");
    return bytes.substr(0, bytes.find('\0'));
}

std::string Util::encodeText(const std::string& text)
{
    // The extra byte is the zero that c_str guarantees behind the text, so "ab" is encoded as
    // three bytes. On the way back, `base64DecodeFunc2` cuts the text at that zero.
    return base64EncodeFunc(asBytes(text), static_cast<int>(text.size()) + 1);
}

std::string Util::decodeText(const std::string& encoded)
{
    return base64DecodeFunc2(asBytes(encoded), static_cast<int>(encoded.size()));
}

} // namespace vexmoor
