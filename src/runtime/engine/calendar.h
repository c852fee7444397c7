// The device's date and time, and the only source of it. It follows the system clock or, when the engine runs on a
// virtual clock, the frames. Safe on any thread.
#pragma once

#include <cstdint>
#include <optional>

namespace tarvexo {

struct Calendar {
    static std::int64_t UnixMilliseconds();
    static std::int64_t UnixSeconds();

    // The clock runs on from the new time. Neither touches frame time.
    static void Set(std::int64_t unixSeconds);
    static void Skip(double seconds);

    // For the frame loop.
    static void Advance(float seconds);
    static void Reset(bool isVirtual, std::optional<std::int64_t> unixSeconds);
};

}  // namespace tarvexo
