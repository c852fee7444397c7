/*
 * Checks encryption, text encodings and digests against fixed values, and that malformed input is
 * refused.
 */
#include "runtime/io/crypto.h"

#include <gtest/gtest.h>

namespace tarvexo {
namespace {

TEST(Crypto, AesMatchesThePublishedVectorAndPadsWithZeros) {
    const std::string zeros(16, '\0');
    EXPECT_EQ(HexEncode(AesEncrypt(std::string(1, '\0'), zeros, zeros)), "66e94bd4ef8a2c3b884cfa59ca342b2e");
    const std::string key = "0123456789abcdef";
    // The 17 bytes are padded to 32, and decrypting leaves the 15 zeros on: a caller must know the
    // true length.
    EXPECT_EQ(AesDecrypt(AesEncrypt(key + "x", key, zeros), key, zeros), key + "x" + zeros.substr(1));
    EXPECT_THROW(AesDecrypt("short", key, zeros), CryptoError);
    EXPECT_THROW(AesEncrypt("x", "short", zeros), CryptoError);
}

TEST(Crypto, Base64SkipsWhiteSpaceAndRefusesJunk) {
    EXPECT_EQ(Base64Encode("foob"), "Zm9vYg==");
    EXPECT_EQ(Base64Decode(" Zm9v\nYg== "), "foob");
    EXPECT_EQ(Base64Decode(""), "");
    // In turn: a wrong length, a foreign character, padding too early, padding alone, and
    // characters outside the alphabet.
    for (const char* junk : {"Zm9", "Zm!v", "Z=9v", "====", "Zm9v----"}) EXPECT_FALSE(Base64Decode(junk)) << junk;
}

TEST(Crypto, DigestsMatchKnownValues) {
    EXPECT_EQ(HexEncode(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(HexEncode(Sha256("abc")).starts_with("ba7816bf8f01cfea"));
}

}  // namespace
}  // namespace tarvexo
