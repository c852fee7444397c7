/*
 * Encrypts and decrypts byte strings with DES in CBC mode and with RSA through OpenSSL, and makes
 * RSA key pairs as XML text. The public functions at the end pass a direction flag to one shared
 * routine per cipher. RSA keys travel as text: each call parses the XML into an OpenSSL key, uses
 * it once and frees it. One table of element names drives both writing and parsing, so the two
 * stay in step. No state outlives a call, and failed OpenSSL steps surface as CryptoError.
 */
#include "runtime/io/legacy_ciphers.h"

#include <fmt/format.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "runtime/io/crypto.h"

namespace tarvexo {
namespace {

constexpr size_t kDesBlockSize = 8;
// Stays a size_t because EVP_PKEY_Q_keygen is variadic and reads the RSA size as one; a plain int
// would not be converted.
constexpr size_t kRsaBits = 2048;

// The free function is part of the type, so an owner is no larger than a raw pointer, and a null
// one frees nothing.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using Key = Owned<EVP_PKEY, &EVP_PKEY_free>;
using KeyContext = Owned<EVP_PKEY_CTX, &EVP_PKEY_CTX_free>;
using Number = Owned<BIGNUM, &BN_clear_free>;

struct KeyElement {
    const char* xmlName;
    const char* parameter;
};

// The public numbers come first.
constexpr size_t kPublicElements = 2;
// Keys are written in this order but parsed by name, so a text with its elements in another order
// still loads.
constexpr std::array<KeyElement, 8> kKeyElements = {{
    {"Modulus", OSSL_PKEY_PARAM_RSA_N},
    {"Exponent", OSSL_PKEY_PARAM_RSA_E},
    {"P", OSSL_PKEY_PARAM_RSA_FACTOR1},
    {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2},
    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1},
    {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2},
    {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1},
    {"D", OSSL_PKEY_PARAM_RSA_D},
}};

std::span<const KeyElement> ElementsOf(bool isPrivate) {
    return std::span(kKeyElements).first(isPrivate ? kKeyElements.size() : kPublicElements);
}

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
// The string must already have its full size, and resizing it afterwards can invalidate the
// pointer.
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Check(bool succeeded, const char* failure) {
    if (!succeeded) throw CryptoError(failure);
}

std::string RunDes(std::string_view input, std::string_view key, std::string_view vector, bool encrypt) {
    Check(key.size() == kDesBlockSize && vector.size() == kDesBlockSize, "the DES key and vector must be 8 bytes each");
    // Triple DES under one key three times is single DES, which OpenSSL itself keeps in an optional module.
    const std::string tripleKey = fmt::format("{0}{0}{0}", key);
    const Owned<EVP_CIPHER_CTX, &EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 8 bytes, so one spare block is enough: 5 bytes encrypt to 8, and 8 bytes
    // to 16.
    std::string output(input.size() + kDesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The && chain stops at the first failure, a null context included. The final step writes
    // after the body; when decrypting it also checks the padding, which is where a wrong key
    // usually shows.
    Check(context &&
              EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, In(tripleKey), In(vector), encrypt) &&
              EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) &&
              EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail),
          "DES failed: wrong key or damaged data");
    output.resize(static_cast<size_t>(body + tail));
    return output;
}

std::string WriteKey(const Key& key, bool isPrivate) {
    std::string elements;
    for (const KeyElement& element : ElementsOf(isPrivate)) {
        BIGNUM* read = nullptr;
        Check(EVP_PKEY_get_bn_param(key.get(), element.parameter, &read), "cannot read the RSA key");
        // OpenSSL allocated this number because the pointer passed in was null, so it is owned
        // here and wiped when freed.
        const Number number(read);
        std::string bytes(static_cast<size_t>(BN_num_bytes(number.get())), '\0');
        BN_bn2bin(number.get(), Out(bytes));
        elements += fmt::format("<{0}>{1}</{0}>", element.xmlName, Base64Encode(bytes));
    }
    return "<RSAKeyValue>" + elements + "</RSAKeyValue>";
}

Number ReadNumber(std::string_view xml, const char* name) {
    const std::string open = fmt::format("<{}>", name);
    const size_t start = xml.find(open);
    // With no opening tag, start is npos and this search finds nothing either, so testing end
    // covers both tags. For "<P>AQ==</P>" start is 0 and end is 7, which leaves 7 - 0 - 3 = 4
    // characters to decode.
    const size_t end = xml.find(fmt::format("</{}>", name), start);
    const auto bytes =
        end == xml.npos ? std::nullopt : Base64Decode(xml.substr(start + open.size(), end - start - open.size()));
    if (!bytes || bytes->empty()) throw CryptoError(fmt::format("the RSA key has no usable {}", open));
    return Number(BN_bin2bn(In(*bytes), static_cast<int>(bytes->size()), nullptr));
}

Key ReadKey(std::string_view xml, bool isPrivate) {
    constexpr const char* kFailure = "the RSA key is not usable";
    const Owned<OSSL_PARAM_BLD, &OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
    std::vector<Number> numbers;  // the builder only refers to them
    for (const KeyElement& element : ElementsOf(isPrivate)) {
        // Growth of the vector moves the owners but not the numbers they point to, so pointers
        // already pushed stay valid until the parameters are built.
        numbers.push_back(ReadNumber(xml, element.xmlName));
        Check(builder && OSSL_PARAM_BLD_push_BN(builder.get(), element.parameter, numbers.back().get()), kFailure);
    }
    const Owned<OSSL_PARAM, &OSSL_PARAM_free> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
    const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    // These calls can return negative codes, which would count as true, hence the comparisons with
    // 0.
    Check(parameters && context && EVP_PKEY_fromdata_init(context.get()) > 0 &&
              EVP_PKEY_fromdata(context.get(), &key, isPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY,
                                parameters.get()) > 0,
          kFailure);
    return Key(key);
}

std::string RunRsa(std::string_view input, std::string_view keyText, bool encrypt) {
    const auto begin = encrypt ? &EVP_PKEY_encrypt_init : &EVP_PKEY_decrypt_init;
    const auto run = encrypt ? &EVP_PKEY_encrypt : &EVP_PKEY_decrypt;
    // Encrypting needs just the modulus and exponent, so a private key text works there too;
    // decrypting requires all eight elements.
    const Key key = ReadKey(keyText, !encrypt);
    const KeyContext context(EVP_PKEY_CTX_new(key.get(), nullptr));
    std::string output(static_cast<size_t>(EVP_PKEY_get_size(key.get())), '\0');
    // Goes in as the room available and comes back as the bytes written. A 2048-bit key gives 256
    // bytes, of which the padding takes at least 11, so at most 245 bytes can be encrypted at
    // once.
    size_t length = output.size();
    Check(context && begin(context.get()) > 0 && EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0 &&
              run(context.get(), Out(output), &length, In(input), input.size()) > 0,
          "RSA failed: wrong key, or data that is damaged or too long");
    output.resize(length);
    return output;
}

}  // namespace

std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view vector) {
    return RunDes(plain, key, vector, true);
}

std::string DesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector) {
    return RunDes(cipher, key, vector, false);
}

RsaKeyTexts GenerateRsaKeys() {
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", kRsaBits));
    Check(key != nullptr, "cannot make an RSA key");
    // Both texts come from the same key, the private one first.
    return {WriteKey(key, true), WriteKey(key, false)};
}

std::string RsaEncrypt(std::string_view plain, std::string_view publicKey) {
    return RunRsa(plain, publicKey, true);
}

std::string RsaDecrypt(std::string_view cipher, std::string_view privateKey) {
    return RunRsa(cipher, privateKey, false);
}

}  // namespace tarvexo
