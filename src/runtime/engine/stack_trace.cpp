/*
 * Takes up to 24 frames from the platform's backtrace and joins their names, leaving out frame 0,
 * which is this function.
 */
#include "runtime/engine/stack_trace.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace tarvexo {

std::string CurrentStackTrace() {
    constexpr int kStackDepth = 24;
    std::array<void*, kStackDepth> frames{};
    const int count = backtrace(frames.data(), kStackDepth);
    // One malloc'd block holds the array and its strings, so a single free is enough. Null on
    // failure, which gives an empty text.
    const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames.data(), count), &std::free);
    std::string text;
    for (int i = 1; names && i < count; ++i) text.append(names[i]).push_back('\n');
    return text;
}

}  // namespace tarvexo
