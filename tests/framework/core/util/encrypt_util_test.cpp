/*
 * Checks ciphers, digests and byte-to-text helpers by known answers, by round trips and by the
 * input they refuse. Sizes of cipher texts are compared as well, since they reveal how a text was
 * padded. Failures are expected as CryptoError, while an empty text has no MD5 and gives an empty
 * result instead.
 */
#include "framework/core/util/encrypt_util.h"

#include <gtest/gtest.h>

#include "framework/core/app/app_project_info.h"
#include "framework/core/util/bytes_util.h"
#include "runtime/io/crypto.h"
#include "runtime/io/files.h"

namespace tarvexo {
namespace {

using namespace std::string_literals;

TEST(EncryptUtilTest, AesPadsByCharactersAndCutsAtTheFirstNul) {
    // Calls without an explicit key read these static fields, so they must be set first. Nothing
    // restores them afterwards.
    AppProjectInfo::AESKey = "0123456789abcdef";
    AppProjectInfo::AESIVector = "fedcba9876543210";
    // Padding fills up to 16 characters, not bytes, and a full block gets no extra one. "é" is one
    // character of two UTF-8 bytes: 15 fillers make 17 bytes, which need 32.
    const std::pair<std::string, size_t> cases[] = {
        {"", 0}, {std::string(16, 'a'), 16}, {std::string(17, 'a'), 32}, {std::string(15, 'a') + "é", 32}, {"é", 32},
    };
    for (const auto& [text, size] : cases) {
        const std::string cipher = AESEncryptUtil::Encrypt(text);
        EXPECT_EQ(cipher.size(), size) << text;
        EXPECT_EQ(AESEncryptUtil::Decrypt(cipher, AppProjectInfo::AESKey, AppProjectInfo::AESIVector), text);
    }
    // With a NUL in front nothing is cut: the 2 characters return with their 14 fillers. The `s`
    // suffix is needed to keep the NUL in the literal.
    EXPECT_EQ(AESEncryptUtil::Decrypt(AESEncryptUtil::Encrypt("\0a"s)), "\0a"s + std::string(14, '\0'));
    EXPECT_THROW(AESEncryptUtil::Decrypt("short"), CryptoError);
    EXPECT_THROW(Base64EncodeUtil::Base64DecodeBytes("a!b?"), CryptoError);
}

TEST(EncryptUtilTest, DesMatchesAKnownAnswer) {
    const std::string key = BytesUtil::GetBytesByHexDesc("01 23 45 67 89 AB CD EF");
    const std::string vector = BytesUtil::GetBytesByHexDesc("12 34 56 78 90 AB CD EF");
    const std::string cipher = DESEncryptUtil::Encrypt("Now is the time for all ", key, vector);
    // The text fills three blocks of 8 bytes exactly, yet a fourth is added for the padding. The
    // known answer covers the first 24 bytes.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(HexEncode(cipher.substr(0, 24)), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    EXPECT_EQ(DESEncryptUtil::Decrypt(cipher, key, vector), "Now is the time for all ");
    // 31 bytes are not a multiple of the block size, and a key of 5 bytes is not the 8 that DES
    // takes.
    EXPECT_THROW(DESEncryptUtil::Decrypt(cipher.substr(1), key, vector), CryptoError);
    EXPECT_THROW(DESEncryptUtil::Encrypt("text", "short", vector), CryptoError);
}

TEST(EncryptUtilTest, OnlyThePrivateRsaKeyDecrypts) {
    std::string privateKey;
    std::string publicKey;
    RSAEncryptUtil::GenerateKey(privateKey, publicKey);
    // The public text closes right after the exponent, so no private part follows it.
    EXPECT_TRUE(publicKey.ends_with("</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>"));

    const std::string cipher = RSAEncryptUtil::Encrypt("a secret", publicKey);
    EXPECT_EQ(RSAEncryptUtil::Decrypt(cipher, privateKey), "a secret");
    EXPECT_THROW(RSAEncryptUtil::Decrypt(cipher, publicKey), CryptoError);
    // A text that does not fit into one RSA operation is refused, not split.
    EXPECT_THROW(RSAEncryptUtil::Encrypt(std::string(300, 'x'), publicKey), CryptoError);
}

TEST(EncryptUtilTest, DigestsAndByteTexts) {
    const TempFolder folder;
    WriteFileAtomic(folder / "file", "abc");
    // File digests are written in lower case, string digests in upper case.
    EXPECT_EQ(MD5EncryptUtil::GetFileMD5(folder / "file"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5EncryptUtil::GetStringMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_FALSE(MD5EncryptUtil::GetStringMD5(""));
    EXPECT_THROW(MD5EncryptUtil::GetFileMD5(folder / "absent"), CryptoError);

    EXPECT_EQ(BytesUtil::GetHexDesc("\x0A\xFF"), "0A FF");
    // A number beyond one byte does not fail: 511 comes back as 255.
    EXPECT_EQ(BytesUtil::GetByteDesc(BytesUtil::GetBytesByByteDesc("0 10 511")), "0 10 255");

    std::string buffer = "longer than the twelve-byte key";
    // Both calls change the buffer in place, so the second one starts from the encrypted bytes.
    // The text has 31 characters, so the key has to repeat.
    EXPECT_NE(XorEncryptUtil::EncryptString(buffer), "longer than the twelve-byte key");
    EXPECT_EQ(XorEncryptUtil::DecryptString(buffer), "longer than the twelve-byte key");
}

}  // namespace
}  // namespace tarvexo
