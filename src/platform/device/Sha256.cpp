/*
 * Hashes a whole in-memory buffer with SHA-256, and builds keyed hashes and hex text on top of
 * that. Hash pads a copy of its input to whole 64-byte blocks and passes them in order to
 * Compress, which folds each one into eight running words. Hmac runs Hash twice, and once more
 * first when the key is long. No state outlives a call.
 */
#include "platform/device/Sha256.h"

#include <cstddef>
#include <vector>

namespace Quorlan::Tapstride::Platform {

namespace {

constexpr std::array<std::uint32_t, 64> RoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// `bits` must stay within 1..31: at 0 the left shift would be by 32, which is undefined for a
// 32-bit value.
constexpr std::uint32_t RotateRight(std::uint32_t value, int bits) {
    return (value >> bits) | (value << (32 - bits));
}

// `block` must point to 64 readable bytes. Additions wrap modulo 2^32, which the algorithm relies
// on, so the words must stay unsigned and 32 bits wide.
void Compress(std::array<std::uint32_t, 8>& state, const std::uint8_t* block) {
    std::array<std::uint32_t, 64> w{};
    for (std::size_t i = 0; i < 16; ++i) {
        // Bytes are joined high byte first whatever the machine's byte order: 61 62 63 80 becomes
        // 0x61626380.
        w[i] = (std::uint32_t{block[4 * i]} << 24) | (std::uint32_t{block[4 * i + 1]} << 16) |
               (std::uint32_t{block[4 * i + 2]} << 8) | std::uint32_t{block[4 * i + 3]};
    }
    for (std::size_t i = 16; i < 64; ++i) {
        std::uint32_t s0 = RotateRight(w[i - 15], 7) ^ RotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
        std::uint32_t s1 = RotateRight(w[i - 2], 17) ^ RotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    // These are copies; `state` keeps its old values until the mixed ones are added to it below.
    auto [a, b, c, d, e, f, g, h] = state;
    for (std::size_t i = 0; i < 64; ++i) {
        std::uint32_t sum1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
        std::uint32_t choose = (e & f) ^ (~e & g);
        std::uint32_t temp1 = h + sum1 + choose + RoundConstants[i] + w[i];
        std::uint32_t sum0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
        std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        std::uint32_t temp2 = sum0 + majority;
        // Shifted from the last variable back, so each one is read before it is overwritten.
        h = g;
        g = f;
        f = e;
        e = d + temp1;
        d = c;
        c = b;
        b = a;
        a = temp1 + temp2;
    }
    std::array<std::uint32_t, 8> mixed = {a, b, c, d, e, f, g, h};
    for (std::size_t i = 0; i < 8; ++i)
        state[i] += mixed[i];
}

} // namespace

Sha256::Digest Sha256::Hash(std::string_view data) {
    std::array<std::uint32_t, 8> state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    // Message, a 1 bit, zeros up to 56 bytes mod 64, then the bit length big-endian.
    std::vector<std::uint8_t> message(data.begin(), data.end());
    std::uint64_t bitLength = static_cast<std::uint64_t>(data.size()) * 8;
    message.push_back(0x80);
    // A 3-byte message grows to 4 with the marker, then to 56 with zeros, and the length makes it
    // 64. A 56-byte one is already at 57, so it fills up to 120 and takes two blocks.
    while (message.size() % 64 != 56)
        message.push_back(0);
    for (int shift = 56; shift >= 0; shift -= 8)
        message.push_back(static_cast<std::uint8_t>(bitLength >> shift));
    for (std::size_t offset = 0; offset < message.size(); offset += 64)
        Compress(state, message.data() + offset);

    Digest digest{};
    for (std::size_t i = 0; i < 8; ++i) {
        for (std::size_t j = 0; j < 4; ++j)
            digest[4 * i + j] = static_cast<std::uint8_t>(state[i] >> (24 - 8 * j));
    }
    return digest;
}

Sha256::Digest Sha256::Hmac(std::string_view key, std::string_view message) {
    constexpr std::size_t blockSize = 64;
    std::string keyBlock(key);
    // A key of exactly 64 bytes is used as it is; a longer one shrinks to its 32-byte digest.
    if (keyBlock.size() > blockSize) {
        Digest hashedKey = Hash(keyBlock);
        keyBlock.assign(hashedKey.begin(), hashedKey.end());
    }
    keyBlock.resize(blockSize, '\0');
    std::string inner(blockSize, '\0');
    std::string outer(blockSize, '\0');
    for (std::size_t i = 0; i < blockSize; ++i) {
        inner[i] = static_cast<char>(keyBlock[i] ^ 0x36);
        outer[i] = static_cast<char>(keyBlock[i] ^ 0x5c);
    }
    // The padded key must come before the message, and the outer pass hashes the raw 32 digest
    // bytes, not their hex text.
    Digest innerDigest = Hash(inner.append(message));
    return Hash(outer.append(innerDigest.begin(), innerDigest.end()));
}

std::string Sha256::ToHex(const Digest& digest) {
    constexpr char hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(digest.size() * 2);
    for (std::uint8_t byte : digest) {
        // High half first, so 0xA5 gives "a5" and a zero byte still gives two digits.
        text += hex[byte >> 4];
        text += hex[byte & 0x0F];
    }
    return text;
}

} // namespace Quorlan::Tapstride::Platform
