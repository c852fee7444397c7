/*
 * Cuts a demangled type name down to its last part and words the mismatch error with it.
 */
#include "runtime/engine/lifetime/payload.h"

#include <boost/core/demangle.hpp>

namespace tarvexo {

std::string TypeName(const std::type_info& type) {
    const std::string full = boost::core::demangle(type.name());
    // The search runs back from the first '<', so template arguments stay whole: a::B<c::D>
    // becomes B<c::D>.
    const size_t scope = full.rfind("::", full.find('<'));
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

PayloadTypeError::PayloadTypeError(const std::type_info& wanted, const std::type_info& held)
    : std::logic_error("payload holds " + TypeName(held) + ", not " + TypeName(wanted)) {}

}  // namespace tarvexo
