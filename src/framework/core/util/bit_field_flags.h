// A set of up to 64 flags. The changing operations return the new value.
#pragma once

#include <cstdint>

namespace tarvexo {

struct BitFieldFlags {
    std::int64_t AddFlag(std::int64_t flag) { return Value |= flag; }
    std::int64_t RemoveFlag(std::int64_t flag) { return Value &= ~flag; }
    std::int64_t ModifyFlag(bool isRemove, std::int64_t flag) { return isRemove ? RemoveFlag(flag) : AddFlag(flag); }
    // Whether any bit of `flag` is set.
    bool HasFlag(std::int64_t flag) const { return (Value & flag) != 0; }

    std::int64_t Value = 0;
};

}  // namespace tarvexo
