// Hands the target named by FUZZ_TARGET to libFuzzer; tools/scripts/fuzz.sh builds and runs it.
// GCC cannot instrument for libFuzzer directly, so its own coverage callback is turned into libFuzzer's extra counters.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "game/fuzz/fuzz_targets.h"

namespace {

constexpr size_t kCounters = 1 << 16;
[[gnu::used, gnu::section("__libfuzzer_extra_counters")]] uint8_t counters[kCounters];

// Never destroyed: libFuzzer leaves through exit(), in no order that a running game could follow.
tarvexo::FuzzTarget* target = nullptr;

}  // namespace

extern "C" {

size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

[[gnu::no_sanitize_address]] void __wrap___sanitizer_cov_trace_pc() {
    const auto place = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
    ++counters[(place ^ place >> 16) % kCounters];
}

int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("FUZZ_TARGET");
    target = tarvexo::FuzzTarget::Make(name ? name : "").release();
    return 0;
}

size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    if (random() % 3 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    const std::string mutated = tarvexo::Mutate({reinterpret_cast<char*>(data), size}, random);
    return static_cast<size_t>(std::copy_n(mutated.begin(), std::min(mutated.size(), maxSize), data) - data);
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->Feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
}
