/*
 * Wraps OpenSSL for message signatures and Base64, and Boost for UUIDs. The Base64 pair translates
 * between OpenSSL's padded standard alphabet and the unpadded URL form, and decoding checks itself
 * by encoding again.
 */
#include "engine/net/crypto.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace qs {

namespace {

const unsigned char* Bytes(std::string_view text) {
    // An empty view may hold a null pointer, and HMAC takes a null key to mean the one set before.
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string HmacSha256(std::string_view key, std::string_view message) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    if (!HMAC(EVP_sha256(), Bytes(key), static_cast<int>(key.size()), Bytes(message), message.size(), Buffer(digest),
              &size)) {
        throw std::runtime_error("HMAC-SHA256 is not available");
    }
    digest.resize(size);
    return digest;
}

bool SignaturesMatch(std::string_view a, std::string_view b) {
    // `CRYPTO_memcmp` needs equal lengths, so the sizes are compared first; only the contents are
    // compared in constant time.
    return a.size() == b.size() && CRYPTO_memcmp(Bytes(a), Bytes(b), a.size()) == 0;
}

std::string Base64UrlEncode(std::string_view bytes) {
    // The extra byte takes the terminating NUL that OpenSSL writes. 4 bytes give 8 characters plus
    // NUL, and 6 once the padding is dropped.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size()))));
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::optional<std::string> Base64UrlDecode(std::string_view text) {
    std::string padded(text);
    std::ranges::replace(padded, '-', '+');
    std::ranges::replace(padded, '_', '/');
    padded.append((4 - text.size() % 4) % 4, '=');

    std::string bytes(padded.size(), '\0');
    if (EVP_DecodeBlock(Buffer(bytes), Bytes(padded), static_cast<int>(padded.size())) < 0) return std::nullopt;
    // OpenSSL counts padding as zero bytes, so the length comes from the unpadded text: 6
    // characters give 4 bytes, not 6.
    bytes.resize(text.size() * 3 / 4);
    // Refuses what the decoder lets through, such as stray low bits in the last character,
    // surrounding whitespace or the standard alphabet's `+` and `/`.
    if (Base64UrlEncode(bytes) != text) return std::nullopt;
    return bytes;
}

std::string NewUuid() { return boost::uuids::to_string(boost::uuids::random_generator()()); }

}  // namespace qs
