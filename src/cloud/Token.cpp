/*
 * Turns bytes into short texts of letters and digits, from the system's random source or from a
 * SHA-256 digest, and compares two texts without revealing where they differ.
 */
#include "cloud/Token.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>
#include <vector>

namespace cloud {

namespace {

std::string spell(const std::vector<unsigned char>& bytes)
{
    constexpr std::string_view ALPHABET = "0123456789abcdefghijklmnopqrstuv";
    std::string token;
    // The alphabet has 32 characters and 256 is a multiple of 32, so random bytes give each one
    // equally often: byte 42 leaves 10, which is 'a'.
    for (const unsigned char byte : bytes)
        token += ALPHABET[byte % ALPHABET.size()];
    return token;
}

} // namespace

std::string randomToken(std::size_t length)
{
    std::vector<unsigned char> bytes(length);
    if (RAND_bytes(bytes.data(), static_cast<int>(length)) != 1)
        throw std::runtime_error("the system gives no random numbers");
    return spell(bytes);
}

std::string derivedToken(std::string_view source, std::size_t length)
{
    std::vector<unsigned char> digest(SHA256_DIGEST_LENGTH);
    SHA256(reinterpret_cast<const unsigned char*>(source.data()), source.size(), digest.data());
    // The digest has 32 bytes and so spells 32 characters, which bounds `length`.
    return spell(digest).substr(0, length);
}

bool isSameSecret(std::string_view given, std::string_view expected)
{
    return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

} // namespace cloud
