// Blending rows of 0xAARRGGBB pixels. The fast forms work four pixels at a time and give exactly the pixels of
// the plain ones.
#pragma once

#include <cstdint>

namespace tarvexo {

// From a byte to a weight of 0 to 256.
inline uint32_t WeightOf(uint32_t byte) {
    return byte + (byte >> 7);
}

// out[x] = pixel::Mix(from[x], to[x], weight), for each of `count` pixels. `out` may be `from` or `to`.
void MixEach(uint32_t* out, const uint32_t* from, const uint32_t* to, const uint32_t* weights, int count);
void MixEach(uint32_t* out, const uint32_t* from, const uint32_t* to, uint32_t weight, int count);

// Lays `count` pixels of `from`, multiplied by `tint`, over `to`, or adds their light, which leaves the alpha bytes
// at zero. Otherwise a clear pixel changes nothing. `fast` goes four pixels at a time, to the same pixels.
void BlendRow(uint32_t* to, const uint32_t* from, int count, uint32_t tint, bool additive, bool fast);

}  // namespace tarvexo
