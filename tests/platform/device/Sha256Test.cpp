/*
 * Checks SHA-256 and HMAC-SHA-256 against known answers as lowercase hex text, so a fault in ToHex
 * fails these tests just as one in the hashing does.
 */
#include "platform/device/Sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace Quorlan::Tapstride::Platform {
namespace {

TEST(Sha256, MatchesPublishedTestVectors) {
    struct Case {
        std::string message;
        const char* digest;
    };
    // The empty message is hashed as padding alone; the million bytes fill exactly 15,625 blocks
    // of 64, so their padding takes one more block.
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the padding spills into a second block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    // The length names the failing case, since one message is far too long to print.
    for (const Case& c : cases)
        EXPECT_EQ(Sha256::ToHex(Sha256::Hash(c.message)), c.digest) << c.message.size();
}

TEST(Sha256, HmacMatchesPublishedTestVectors) {
    struct Case {
        std::string key;
        std::string message;
        const char* mac;
    };
    // HMAC fills keys shorter than the 64-byte block with zeros, here those of 20 and 4 bytes; the
    // 131-byte key becomes a 32-byte digest before it is filled.
    const Case cases[] = {
        {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        // A key longer than a block is hashed first.
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sha256::ToHex(Sha256::Hmac(c.key, c.message)), c.mac) << c.message;
}

} // namespace
} // namespace Quorlan::Tapstride::Platform
