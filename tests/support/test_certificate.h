// A freshly made self-signed certificate and its key, in files that last as long as this object. Trust placed in it
// ends with it, so that a later test does not meet a missing file.
#pragma once

#include <string>

#include "runtime/io/files.h"
#include "runtime/io/web_listener.h"

namespace tarvexo {

class TestCertificate {
public:
    // `names` as in a subjectAltName extension.
    explicit TestCertificate(const std::string& names = "IP:127.0.0.1,DNS:localhost");
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    std::string CertificateFile() const { return folder_ / "certificate.pem"; }
    std::string KeyFile() const { return folder_ / "key.pem"; }
    WebListenerOptions ListenerOptions() const { return {.certificateFile = CertificateFile(), .keyFile = KeyFile()}; }

private:
    TempFolder folder_;
};

}  // namespace tarvexo
