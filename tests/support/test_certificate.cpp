/*
 * Makes a P-256 key and a certificate signed with that same key, then writes both as PEM files
 * into the object's folder. OpenSSL handles go through Own as they are made, so a null one throws
 * and those made before it are freed.
 */
#include "support/test_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

#include "runtime/io/network.h"

namespace tarvexo {
namespace {

constexpr long kSecondsPerDay = 24 * 60 * 60;

template <class T, class Free>
auto Own(T* handle, Free free) {
    if (!handle) throw std::runtime_error("cannot make the test certificate");
    return std::unique_ptr<T, Free>(handle, free);
}

}  // namespace

TestCertificate::~TestCertificate() {
    // Trust that has since moved to another certificate is left alone.
    if (Network::TrustedCertificateFile() == CertificateFile()) Network::TrustCertificateFile("");
}

TestCertificate::TestCertificate(const std::string& names) {
    const auto key = Own(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const auto certificate = Own(X509_new(), &X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from a day ago until a day ahead, so a clock that is slightly off does no harm.
    X509_gmtime_adj(X509_getm_notBefore(x509), -kSecondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(x509), kSecondsPerDay);
    X509_set_pubkey(x509, key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
    // The name is copied, so the subject must have its entry by now.
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    // X509_add_ext stores a copy, so the temporary may free its own.
    X509_add_ext(
        x509,
        Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str()), &X509_EXTENSION_free).get(),
        -1);
    // The signature covers the fields set above, so it comes after them.
    X509_sign(x509, key.get(), EVP_sha256());

    PEM_write_bio_X509(Own(BIO_new_file(CertificateFile().c_str(), "w"), &BIO_free).get(), x509);
    PEM_write_bio_PrivateKey(Own(BIO_new_file(KeyFile().c_str(), "w"), &BIO_free).get(), key.get(), nullptr, nullptr, 0,
                             nullptr, nullptr);
}

}  // namespace tarvexo
