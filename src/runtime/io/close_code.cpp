/*
 * Names close codes through Boost.Describe's list of the enumerators.
 */
#include "runtime/io/close_code.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace tarvexo {

BOOST_DESCRIBE_ENUM(CloseCode, NotSet, Normal, Away, ProtocolError, UnsupportedData, Undefined, NoStatus, Abnormal,
                    InvalidData, PolicyViolation, TooBig, MandatoryExtension, ServerError, TlsHandshakeFailure)

std::string CloseCodeName(CloseCode code) {
    // Null marks a value outside the described list: 1000 gives "Normal", while 4000 gives "4000".
    const char* name = boost::describe::enum_to_string(code, nullptr);
    return name ? name : std::to_string(static_cast<int>(code));
}

}  // namespace tarvexo
