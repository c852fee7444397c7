// A named value of any type.
#pragma once

#include <string>

#include "runtime/engine/lifetime/payload.h"

namespace tarvexo {

struct KeyValue {
    std::string key;
    Payload value;
};

}  // namespace tarvexo
