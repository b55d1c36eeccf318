/*
 * Converts between bytes and Base64 with OpenSSL's block functions, sizing the buffers beforehand
 * and tidying the text that the decoder is given.
 */
#include "engine/storage/Base64.h"

#include <openssl/evp.h>

namespace engine::Base64 {

namespace {

const unsigned char* unsignedBytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

std::string encode(std::string_view bytes)
{
    // Rounds up to whole groups: 5 bytes give (5 + 2) / 3 * 4 = 8 characters. The library's
    // closing zero falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), unsignedBytes(bytes),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> decode(std::string_view text)
{
    // The library's decoder takes whole groups only, and lets padding through in the middle of a text.
    std::string digits;
    for (const char character : text.substr(0, text.find('\0')))
        if (std::string_view(" \t\r\n").find(character) == std::string_view::npos)
            digits += character;
    digits.erase(digits.find_last_not_of('=') + 1);
    // A single digit left over carries 6 bits, too few for a byte.
    if (digits.size() % 4 == 1 || digits.find_first_not_of(ALPHABET) != std::string::npos)
        return std::nullopt;

    const std::size_t length = digits.size() * 3 / 4;
    // Seven digits stand for 5 bytes: they are filled up to 8, decoded to 6 bytes and cut back to
    // 5.
    digits.resize((digits.size() + 3) / 4 * 4, ALPHABET.front());
    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), unsignedBytes(digits),
                    static_cast<int>(digits.size()));
    bytes.resize(length);
    return bytes;
}

} // namespace engine::Base64
