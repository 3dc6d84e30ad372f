/*
 * Checks that CCXXTEA's encrypt and decrypt undo each other, and that damaged input is refused
 * with false and an error text. Ciphertext sizes are worked out independently in the test. seal
 * and unseal are then checked as a layer on top, which puts a plain sign before the data and
 * demands it back.
 */
#include <string>

#include <gtest/gtest.h>

#include "CCXXTEA.h"

namespace {

std::string bytes(size_t count)
{
    std::string text;
    for (size_t i = 0; i < count; ++i) text += static_cast<char>('a' + i % 26);
    return text;
}

TEST(XXTEA, RoundTripsEveryLengthAndKeyLength)
{
    // Keys of 1, 11, 16 and 20 bytes: below, at and above the 16 that count.
    const std::string keys[] = {"k", "qv2dScrKey1", "0123456789abcdef", "0123456789abcdefTAIL"};
    for (const std::string& key : keys) {
        // The lengths fall on and beside the 4-byte word borders, where the padding changes.
        for (size_t length : {0u, 1u, 3u, 4u, 5u, 7u, 8u, 9u, 64u, 1001u}) {
            SCOPED_TRACE("key " + std::to_string(key.size()) + " bytes, plaintext " + std::to_string(length));
            const std::string plain = bytes(length);
            const std::string cipher = CCXXTEA::encrypt(plain, key);
            // Plaintext rounded up to whole words, plus one word, and at least two: 5 bytes give 1
            // + 1 + 1 = 3 words, 12 bytes; 0 bytes give 1, raised to 2, so 8 bytes.
            const size_t words = length / 4 + (length % 4 ? 1 : 0) + 1;
            EXPECT_EQ((words < 2 ? 2 : words) * 4, cipher.size());
            // An empty plaintext has to be left out: its empty prefix would be found at position
            // 0.
            if (length >= 4) {
                EXPECT_EQ(std::string::npos, cipher.find(plain.substr(0, 4)));
            }
            std::string back;
            std::string error;
            ASSERT_TRUE(CCXXTEA::decrypt(cipher.data(), cipher.size(), key, back, error)) << error;
            EXPECT_EQ(plain, back);
        }
    }
}

TEST(XXTEA, KeyIsZeroPaddedAndCutAtSixteenBytes)
{
    const std::string plain = "print('same')";
    // The explicit length keeps the two zero bytes, which a plain literal would lose.
    EXPECT_EQ(CCXXTEA::encrypt(plain, std::string("abc\0\0", 5)), CCXXTEA::encrypt(plain, "abc"));
    EXPECT_EQ(CCXXTEA::encrypt(plain, "0123456789abcdefXYZ"), CCXXTEA::encrypt(plain, "0123456789abcdef"));
    // Guards against the equalities above holding just because the key is ignored.
    EXPECT_NE(CCXXTEA::encrypt(plain, "abd"), CCXXTEA::encrypt(plain, "abc"));
}

TEST(XXTEA, RejectsMisshapenOrForeignCiphertext)
{
    const std::string key = "qv2dScrKey1";
    // 40 bytes make 11 words, 44 bytes. One byte less is not whole words; four less is a valid
    // shape, so it can be refused only by decrypting.
    const std::string cipher = CCXXTEA::encrypt(bytes(40), key);
    std::string flipped = cipher;
    flipped[3] = static_cast<char>(flipped[3] ^ 0x40);
    const struct {
        const char* name;
        std::string data;
        std::string key;
        const char* error;
    } cases[] = {
        {"empty", "", key, "wrong length"},
        {"one word", cipher.substr(0, 4), key, "wrong length"},
        {"not whole words", cipher.substr(0, cipher.size() - 1), key, "wrong length"},
        {"truncated by a word", cipher.substr(0, cipher.size() - 4), key, "does not decrypt"},
        {"wrong key", cipher, "qv2dScrKey2", "does not decrypt"},
        {"corrupted", flipped, key, "does not decrypt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker: a failed decrypt must leave the caller's output alone.
        std::string plain = "untouched";
        std::string error;
        EXPECT_FALSE(CCXXTEA::decrypt(c.data.data(), c.data.size(), c.key, plain, error));
        EXPECT_NE(std::string::npos, error.find(c.error)) << error;
        EXPECT_EQ("untouched", plain);
    }
}

TEST(XXTEA, SealPutsTheSignInFrontAndUnsealChecksIt)
{
    const std::string sealed = CCXXTEA::seal("return 1", "key", "XXTEA");
    ASSERT_TRUE(CCXXTEA::isSealed(sealed.data(), sealed.size(), "XXTEA"));
    EXPECT_FALSE(CCXXTEA::isSealed(sealed.data(), sealed.size(), ""));
    // Three bytes match the start of the sign but cannot hold all five.
    EXPECT_FALSE(CCXXTEA::isSealed("XXT", 3, "XXTEA"));

    std::string plain;
    std::string error;
    ASSERT_TRUE(CCXXTEA::unseal(sealed.data(), sealed.size(), "key", "XXTEA", plain, error)) << error;
    EXPECT_EQ("return 1", plain);
    // Longer than the sign, so it is the comparison that must fail, not the length.
    EXPECT_FALSE(CCXXTEA::unseal("return 1", 8, "key", "XXTEA", plain, error));
    EXPECT_NE(std::string::npos, error.find("sign"));
}

}  // namespace
