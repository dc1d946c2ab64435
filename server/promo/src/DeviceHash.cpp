/*
 * Hashes a device id with OpenSSL's SHA-256 and returns the 32 bytes as 64 lowercase hex digits,
 * or throws when the hashing fails.
 */
#include "DeviceHash.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace promo {

std::string hashDeviceId(std::string_view deviceId)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(deviceId.data(), deviceId.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0xAF gives "a", then "f".
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0xF]);
    }
    return hex;
}

}  // namespace promo
