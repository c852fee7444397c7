#include "framework/core/util/encrypt_util.h"

#include <array>

#include "framework/core/app/app_project_info.h"
#include "runtime/io/crypto.h"
#include "runtime/io/files.h"
#include "runtime/io/legacy_ciphers.h"
#include "runtime/io/text.h"

namespace tarvexo {
namespace {

constexpr std::array<unsigned char, 12> kXorKey = {0x5B, 0x13, 0x7E, 0x29, 0x44, 0x0D,
                                                   0x66, 0x38, 0x71, 0x1F, 0x52, 0x2A};

const std::string& SharedKey() {
    return EncryptConst::AES_Key.empty() ? AppProjectInfo::AESKey : EncryptConst::AES_Key;
}

const std::string& SharedVector() {
    return EncryptConst::AES_IVector.empty() ? AppProjectInfo::AESIVector : EncryptConst::AES_IVector;
}

}  // namespace

std::string AESEncryptUtil::Encrypt(std::string_view text) {
    return Encrypt(text, SharedKey(), SharedVector());
}

std::string AESEncryptUtil::Encrypt(std::string_view text, std::string_view key, std::string_view iVector) {
    // The format pads by characters first; the cipher then fills the last block of bytes.
    const std::size_t characters = DecodeUtf8(text).size();
    std::string padded(text);
    padded.append((kAesBlockSize - characters % kAesBlockSize) % kAesBlockSize, '\0');
    return AesEncrypt(padded, key, iVector);
}

std::string AESEncryptUtil::Decrypt(std::string_view bytes) {
    return Decrypt(bytes, SharedKey(), SharedVector());
}

std::string AESEncryptUtil::Decrypt(std::string_view bytes, std::string_view key, std::string_view iVector) {
    std::string text = AesDecrypt(bytes, key, iVector);
    if (const std::size_t end = text.find('\0'); end != 0 && end != std::string::npos) text.resize(end);
    return text;
}

std::string Base64EncodeUtil::Base64EncodeString(std::string_view source) {
    return tarvexo::Base64Encode(source);
}

std::string Base64EncodeUtil::Base64DecodeBytes(std::string_view text) {
    auto bytes = tarvexo::Base64Decode(text);
    if (!bytes) throw CryptoError("the text is not Base64");
    return std::move(*bytes);
}

std::optional<std::string> MD5EncryptUtil::GetStringMD5(std::string_view str) {
    if (str.empty()) return std::nullopt;
    return ToUpper(HexEncode(Md5(str)));
}

std::string MD5EncryptUtil::GetFileMD5(const std::filesystem::path& file) {
    try {
        return HexEncode(Md5(ReadFile(file)));
    } catch (const std::runtime_error& error) {
        throw CryptoError(std::string("GetFileMD5 fail error: ") + error.what());
    }
}

void RSAEncryptUtil::GenerateKey(std::string& privateKey, std::string& publicKey) {
    RsaKeyTexts keys = GenerateRsaKeys();
    privateKey = std::move(keys.privateKey);
    publicKey = std::move(keys.publicKey);
}

std::string RSAEncryptUtil::Encrypt(std::string_view data, std::string_view publicKey) {
    return RsaEncrypt(data, publicKey);
}

std::string RSAEncryptUtil::Decrypt(std::string_view data, std::string_view privateKey) {
    return RsaDecrypt(data, privateKey);
}

std::string DESEncryptUtil::Encrypt(std::string_view data, std::string_view desrgbKey, std::string_view desrgbIV) {
    return DesEncrypt(data, desrgbKey, desrgbIV);
}

std::string DESEncryptUtil::Decrypt(std::string_view data, std::string_view desrgbKey, std::string_view desrgbIV) {
    return DesDecrypt(data, desrgbKey, desrgbIV);
}

std::string& XorEncryptUtil::Encrypt(std::string& buffer) {
    for (std::size_t index = 0; index < buffer.size(); ++index) {
        buffer[index] = static_cast<char>(buffer[index] ^ kXorKey[index % kXorKey.size()]);
    }
    return buffer;
}

}  // namespace tarvexo
