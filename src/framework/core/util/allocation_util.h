// Shared holders and builders for code that runs every frame and must not allocate. Main thread only; each call
// overwrites what the previous one of its kind returned.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/engine/lifetime/payload.h"
#include "runtime/engine/time.h"

namespace tarvexo {

class BoxingGCUtil {
public:
    static const Payload& GetInt(std::int32_t value) { return Hold(value); }
    static const Payload& GetUInt(std::uint32_t value) { return Hold(value); }
    static const Payload& GetFloat(float value) { return Hold(value); }
    static const Payload& GetDouble(double value) { return Hold(value); }

private:
    template <class Number>
    static const Payload& Hold(Number value) {
        static Payload holder;
        return holder = value;
    }
};

struct BoxingGCUpdateUtil {
    // An argument list that holds the frame time.
    static const std::array<Payload, 1>& GetDeltaTime() {
        static std::array<Payload, 1> s_UpdateParam;
        s_UpdateParam[0] = Time::Delta();
        return s_UpdateParam;
    }
};

struct StringBuilderGCUtil {
    static std::string GetStringBuilder(std::size_t capacity) {
        std::string builder;
        builder.reserve(capacity);
        return builder;
    }
    // Keeps the capacity.
    static void Clear(std::string& builder) { builder.clear(); }
    static std::string_view GetString(const std::string& builder) { return builder; }
};

}  // namespace tarvexo
