// A row of a table of named constants. Its value is read through its text, so 5 and "5" are the same.
#pragma once

#include <string>
#include <type_traits>

#include "framework/core/config/base_vo.h"
#include "framework/core/util/string_extend.h"

namespace tarvexo {

struct ConstantVO : BaseVO {
    std::string staticKey;  // a label for whoever edits the table
    Json staticValue;

    // 0 when the text is not such a number.
    int ToInt() const { return StringExtend::ToInt(staticValue.Text()); }
    float ToFloat() const { return StringExtend::ToFloat(staticValue.Text()); }

    // A number is 0 when the text is not the JSON of one. A list or map throws, as its readers need its items.
    template <class T>
    T Decode() const {
        if constexpr (std::is_arithmetic_v<T>) {
            try {
                return FromJsonText<T>(staticValue.Text());
            } catch (const JsonError&) {
                return T{};
            }
        } else {
            return FromJsonText<T>(staticValue.Text());
        }
    }
};
TARVEXO_RECORD(ConstantVO, (BaseVO), (staticKey, staticValue))

}  // namespace tarvexo
