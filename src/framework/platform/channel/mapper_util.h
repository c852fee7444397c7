// Copies between records whose fields share names.
#pragma once

#include "runtime/io/json_record.h"

namespace tarvexo {

struct MapperUtil {
    // Fields that R lacks are dropped; fields that the model lacks keep R's defaults.
    template <class R, class T>
    static R MappingObject(const T& model) {
        return FromJson<R>(ToJson(model));
    }
};

}  // namespace tarvexo
