#include <gtest/gtest.h>

#include <string>

#include "CCMd5.h"


namespace {

struct DigestCase {
    std::string message;
    const char* digest;
};

// The RFC 1321 test suite, then lengths around the padding boundaries (55/56 bytes fit the length in the last block,
// 56..63 need an extra block), checked with an independent implementation.
const DigestCase kCases[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
    {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
    {std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"},
    {std::string(63, 'x'), "7dc2ca208106a2f703567bdff99d8981"},
    {std::string(64, 'x'), "c1bb4f81d892b2d57947682aeb252456"},
    {std::string(65, 'x'), "1bc932052302d074bdec39795fe00cf6"},
    {std::string(119, 'x'), "ab347a5f68c8a443cfcddc633f12c24f"},
    {std::string(120, 'x'), "fb98667f98096de92620b64f46e1c5b5"},
    {std::string(1000, 'x'), "398533d48111e9f664b1f64cb10c4b63"},
};

TEST(Md5Test, MatchesKnownDigests)
{
    for (const DigestCase& c : kCases) {
        EXPECT_EQ(CCMd5::hexDigest(c.message), c.digest) << "length " << c.message.size();
    }
}

TEST(Md5Test, PiecewiseUpdatesGiveTheSameDigestAsOneUpdate)
{
    // Split points inside a block, on its boundary and just past it, so partially filled blocks are carried over.
    const DigestCase& c = kCases[14];
    for (size_t split : {size_t(0), size_t(1), size_t(63), size_t(64), size_t(65), size_t(500), size_t(999)}) {
        CCMd5 md5;
        md5.update(c.message.data(), split);
        md5.update(c.message.data() + split, c.message.size() - split);
        EXPECT_EQ(md5.finishHex(), c.digest) << "split at " << split;
    }
}

} // namespace
