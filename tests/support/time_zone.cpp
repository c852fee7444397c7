/*
 * Sets TZ and makes the C library read it again.
 */
#include "support/time_zone.h"

#include <cstdlib>
#include <ctime>

namespace tarvexo {

void SetTimeZone(const char* rule) {
    setenv("TZ", rule, 1);
    tzset();
}

}  // namespace tarvexo
