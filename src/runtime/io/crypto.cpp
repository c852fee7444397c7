/*
 * Wraps OpenSSL's ciphers, digests, Base64 and random bytes for data held in strings. Both AES
 * directions run through RunAes and both hashes through Digest. Failures there and in the random
 * generator throw CryptoError, while text that is not Base64 gives an empty optional, so callers
 * must check for it.
 */
#include "runtime/io/crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace tarvexo {
namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// `input` and then `more`, as one text of whole blocks.
std::string RunAes(std::string_view input, std::string_view key, std::string_view vector, bool encrypt,
                   std::string_view more = {}) {
    if (key.size() != kAesBlockSize || vector.size() != kAesBlockSize) {
        throw CryptoError("the cipher key and vector must be 16 bytes each");
    }
    // Checking the sum alone would let 4 and 12 bytes pass; `input` must end on a block boundary
    // by itself.
    if ((input.size() + more.size()) % kAesBlockSize != 0 || input.size() % kAesBlockSize != 0) {
        throw CryptoError("the cipher text is not whole blocks");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    std::string output(input.size() + more.size(), '\0');
    int written = 0;
    // With padding off and whole blocks, the updates write everything and no final call is needed.
    // The second starts where the first ended: its output pointer is computed before `written` is
    // overwritten.
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key), In(vector), encrypt) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), 0) ||
        !EVP_CipherUpdate(context.get(), Out(output), &written, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherUpdate(context.get(), Out(output) + written, &written, In(more), static_cast<int>(more.size()))) {
        throw CryptoError("AES failed");
    }
    return output;
}

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
    std::string digest(static_cast<size_t>(EVP_MD_size(kind)), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr))
        throw CryptoError("digest failed");
    return digest;
}

}  // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector) {
    // The whole blocks as they stand, and then the rest padded: a large text is not copied first.
    const size_t whole = plain.size() / kAesBlockSize * kAesBlockSize;
    // 20 bytes split into 16 and 4, and the 4 are filled up to 16; 32 bytes leave no rest and gain
    // no block.
    std::string last(plain.substr(whole));
    last.resize(last.empty() ? 0 : kAesBlockSize, '\0');
    return RunAes(plain.substr(0, whole), key, vector, true, last);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector) {
    return RunAes(cipher, key, vector, false);
}

std::string Base64Encode(std::string_view bytes) {
    // Four characters for every three bytes begun, plus the zero that EVP_EncodeBlock appends: 5
    // bytes need 8 + 1. The resize drops that zero, which the returned length leaves out.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<size_t>(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()))));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0;
    // An equals sign may stand only in the final padding, so "ab=c" is refused. Without one, find
    // gives npos, which is never the smaller.
    if (packed.size() % 4 != 0 || packed.find('=') < packed.size() - padding) return std::nullopt;
    std::string bytes(packed.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(Out(bytes), In(packed), static_cast<int>(packed.size()));
    if (size != static_cast<int>(bytes.size())) return std::nullopt;
    // EVP_DecodeBlock counts padding as decoded zero bytes: "TWE=" gives 3 bytes, of which 2 are
    // kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string HexEncode(std::string_view bytes) {
    std::string text;
    // The unsigned type keeps bytes from 0x80 up from formatting as negative numbers.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}
std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // Compared with 1 because RAND_bytes can also report failure as -1, which would pass a plain
    // truth test.
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) throw CryptoError("no source of random bytes");
    return bytes;
}

bool SameSecret(std::string_view given, std::string_view expected) {
    // The sizes must match first, or CRYPTO_memcmp could read past the end of `expected`.
    return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

}  // namespace tarvexo
