// Why a WebSocket connection ended. A peer may send numbers that are not listed.
#pragma once

#include <string>

namespace tarvexo {

enum class CloseCode : int {
    NotSet = 0,
    Normal = 1000,
    Away = 1001,
    ProtocolError = 1002,
    UnsupportedData = 1003,
    Undefined = 1004,
    NoStatus = 1005,
    Abnormal = 1006,
    InvalidData = 1007,
    PolicyViolation = 1008,
    TooBig = 1009,
    MandatoryExtension = 1010,
    ServerError = 1011,
    TlsHandshakeFailure = 1015,
};

// The enumerator's name, or the number for a code without one.
std::string CloseCodeName(CloseCode code);

}  // namespace tarvexo
