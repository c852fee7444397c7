// A message from the server, and its two forms on the wire.
#pragma once

#include <string>

#include "runtime/io/json.h"
#include "server/server_options.h"

namespace tarvexo::server {

struct Envelope {
    std::string type;
    std::string err;  // empty for success
    Json data;

    // Messages that carry credentials, personal data or gift codes travel as binary frames.
    bool IsBinary() const;
    std::string ToText() const;
    // A count, that many bytes of filler, and the encrypted text.
    std::string ToBinary(const CipherSettings& cipher) const;
};

}  // namespace tarvexo::server
