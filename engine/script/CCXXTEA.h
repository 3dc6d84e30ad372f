#ifndef QV_CCXXTEA_H
#define QV_CCXXTEA_H

#include <cstddef>
#include <string>

// The XXTEA block cipher (the corrected variant, delta 0x9E3779B9) and the sealed format of encrypted scripts.
//
// Key: the key bytes zero-padded to 16 bytes; bytes past the 16th are ignored. Words are read little-endian.
// Plaintext framing: the plaintext, zero bytes up to a multiple of 4, then its byte length as a 4-byte little-endian
// word; at least two words in all, as the cipher needs. So n plaintext bytes give max(2, ceil(n / 4) + 1) * 4 bytes of
// ciphertext, and decryption accepts exactly that shape: a ciphertext length that is not a multiple of 4 or is below 8,
// or a carried length that does not give back the ciphertext length, or padding that is not zero, is rejected. A wrong
// key therefore fails with an error instead of producing garbage.
// Sealed data: the sign bytes followed by the ciphertext.
class CCXXTEA {
public:
    static std::string encrypt(const std::string& plain, const std::string& key);
    // False, with the reason in error, when the ciphertext does not have the shape above.
    static bool decrypt(const char* cipher, size_t length, const std::string& key, std::string& plain,
                        std::string& error);

    static std::string seal(const std::string& plain, const std::string& key, const std::string& sign);
    static bool isSealed(const char* data, size_t length, const std::string& sign);
    // Strips the sign and decrypts; false when the data is not sealed with sign or does not decrypt.
    static bool unseal(const char* data, size_t length, const std::string& key, const std::string& sign,
                       std::string& plain, std::string& error);
};

#endif
