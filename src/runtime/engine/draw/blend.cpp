/*
 * Blends rows of pixels, either one at a time through pixel::Mix or, with SSE2, in groups of four.
 * The groups split a pixel into red with blue and alpha with green, so that each channel has 16
 * bits to work in. A group loop stops at the last full four and the plain loop goes on from the
 * same index. Both may thus work on one row, so a change to the rounding of one must be made to
 * the other.
 */
#include "runtime/engine/draw/blend.h"

#include <algorithm>

#include "runtime/engine/draw/pixel.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarvexo {
namespace {

// As a tint this changes nothing, since WeightOf(0xFF) is 256, a factor of one.
constexpr uint32_t kWhite = 0xFFFFFFFF;

// Rounds down: 200 under a tint byte of 0x80, weight 129, is 25800 >> 8 = 100.
uint32_t Multiplied(uint32_t value, uint32_t tint) {
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        result |= ((value >> shift & 0xFF) * WeightOf(tint >> shift & 0xFF) >> 8) << shift;
    }
    return result;
}

// Stops before the alpha byte, which stays zero. 200 + 100 is held at 255, so it cannot carry into
// the next channel.
uint32_t SaturatedSum(uint32_t a, uint32_t b) {
    uint32_t result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        result |= std::min((a >> shift & 0xFF) + (b >> shift & 0xFF), 0xFFu) << shift;
    }
    return result;
}

// Each channel's sum stays below 2^16, so four pixels go at a time in 16-bit lanes, which the compiler would not
// choose by itself.
template <typename Weight>
void MixWith(uint32_t* out, const uint32_t* from, const uint32_t* to, int count, Weight weight) {
    int x = 0;
#if defined(__SSE2__)
    // Keeps the low byte of each 16-bit lane: blue and red as they stand, green and alpha after a
    // shift by 8.
    const __m128i even = _mm_set1_epi32(0x00FF00FF);
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i whole = _mm_set1_epi16(256);
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF00));
    for (; x + 4 <= count; x += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
        const __m128i w32 = weight.Four(x);
        // Copies the weight into the upper half of its pixel, so that both channels there are
        // multiplied by it.
        const __m128i w = _mm_or_si128(w32, _mm_slli_epi32(w32, 16));
        const __m128i rest = _mm_sub_epi16(whole, w);
        // The largest sum is 255 * 256 + 128 = 65408, which fits an unsigned lane as long as
        // weights stay within 0 to 256.
        const __m128i redBlue = _mm_add_epi16(
            _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(a, even), rest), _mm_mullo_epi16(_mm_and_si128(b, even), w)),
            half);
        const __m128i alphaGreen =
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(a, 8), even), rest),
                                        _mm_mullo_epi16(_mm_and_si128(_mm_srli_epi32(b, 8), even), w)),
                          half);
        // Alpha and green belong in the upper byte of their lanes, where the sum already has them,
        // so a mask replaces the shift.
        const __m128i mixed = _mm_or_si128(_mm_srli_epi16(redBlue, 8), _mm_and_si128(alphaGreen, high));
        // Stored after both loads of the same four pixels, which lets `out` be `from` or `to`.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), mixed);
    }
#endif
    for (; x < count; ++x) out[x] = pixel::Mix(from[x], to[x], weight.One(x));
}

// Borrows the array, which must hold as many weights as there are pixels.
struct EachWeight {
    const uint32_t* weights;
    uint32_t One(int x) const { return weights[x]; }
#if defined(__SSE2__)
    __m128i Four(int x) const {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + x));
    }
#endif
};

struct SameWeight {
    uint32_t weight;
    uint32_t One(int) const { return weight; }
#if defined(__SSE2__)
    __m128i Four(int) const {
        return _mm_set1_epi32(static_cast<int>(weight));
    }
#endif
};

#if defined(__SSE2__)
// As BlendRow, four pixels at a time in 16-bit lanes, with the same sums; gives how many pixels it blended.
int BlendFours(uint32_t* to, const uint32_t* from, int count, uint32_t tint, bool additive) {
    const __m128i even = _mm_set1_epi32(0x00FF00FF);
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i whole = _mm_set1_epi16(256);
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF00));
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
    // White apart from its alpha: the colours need no multiplying, and the tint merely scales the
    // weight.
    const bool plain = (tint | pixel::kAlpha) == kWhite && !additive;
    const auto weights = [](uint32_t low, uint32_t high) { return _mm_set1_epi32(static_cast<int>(high << 16 | low)); };
    // The upper half is zero so that the pairwise multiply-add below gives the one product alone.
    const __m128i opacity = weights(WeightOf(tint >> 24), 0);
    // Laid out like the masked pixels: blue below red here, green below alpha in the next.
    const __m128i tintEven = weights(WeightOf(tint & 0xFF), WeightOf(tint >> 16 & 0xFF));
    const __m128i tintOdd = weights(WeightOf(tint >> 8 & 0xFF), WeightOf(tint >> 24));
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
        __m128i redBlue = _mm_and_si128(source, even);
        __m128i alphaGreen = _mm_and_si128(_mm_srli_epi32(source, 8), even);
        __m128i weight;
        if (plain) {
            const __m128i alpha = _mm_srli_epi32(source, 24);
            // Two full weights give 65536, too much for a 16-bit lane, so this product is taken in
            // 32 bits.
            weight = _mm_srli_epi32(_mm_madd_epi16(_mm_add_epi32(alpha, _mm_srli_epi32(alpha, 7)), opacity), 8);
        } else {
            redBlue = _mm_srli_epi16(_mm_mullo_epi16(redBlue, tintEven), 8);
            alphaGreen = _mm_srli_epi16(_mm_mullo_epi16(alphaGreen, tintOdd), 8);
            // This alpha already includes the tint's, so no separate opacity is applied.
            const __m128i alpha = _mm_srli_epi32(alphaGreen, 16);
            weight = _mm_add_epi32(alpha, _mm_srli_epi32(alpha, 7));
        }
        weight = _mm_or_si128(weight, _mm_slli_epi32(weight, 16));
        __m128i result;
        if (additive) {
            const __m128i lit =
                _mm_or_si128(_mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(redBlue, weight), half), 8),
                             _mm_and_si128(_mm_add_epi16(_mm_mullo_epi16(alphaGreen, weight), half), high));
            // The byte-wise addition stops at 255, as SaturatedSum does, and the mask clears the
            // alpha.
            result = _mm_and_si128(_mm_adds_epu8(target, lit), colour);
        } else {
            const __m128i rest = _mm_sub_epi16(whole, weight);
            const __m128i under = _mm_and_si128(target, even);
            const __m128i underOdd = _mm_and_si128(_mm_srli_epi32(target, 8), even);
            result = _mm_or_si128(
                _mm_srli_epi16(
                    _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(under, rest), _mm_mullo_epi16(redBlue, weight)), half),
                    8),
                _mm_and_si128(
                    _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(underOdd, rest), _mm_mullo_epi16(alphaGreen, weight)),
                                  half),
                    high));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), result);
    }
    // A multiple of four; up to three pixels are left to the caller.
    return x;
}
#endif

}  // namespace

void MixEach(uint32_t* out, const uint32_t* from, const uint32_t* to, const uint32_t* weights, int count) {
    MixWith(out, from, to, count, EachWeight{weights});
}

void MixEach(uint32_t* out, const uint32_t* from, const uint32_t* to, uint32_t weight, int count) {
    MixWith(out, from, to, count, SameWeight{weight});
}

void BlendRow(uint32_t* to, const uint32_t* from, int count, uint32_t tint, bool additive, bool fast) {
    int x = 0;
#if defined(__SSE2__)
    // Without SSE2, x stays 0 and the loops below do the whole row.
    if (fast) x = BlendFours(to, from, count, tint, additive);
#endif
    if (additive) {
        for (; x < count; ++x) {
            const uint32_t value = Multiplied(from[x], tint);
            // Mixing up from zero scales the light by the pixel's own alpha before it is added.
            to[x] = SaturatedSum(to[x], pixel::Mix(0, value, WeightOf(value >> 24)));
        }
    } else if ((tint | pixel::kAlpha) == kWhite) {
        // Keeps the source colours exact and scales the weight instead: alpha 0x80 at opacity 0x80
        // gives 129 * 129 >> 8 = 65.
        const uint32_t opacity = WeightOf(tint >> 24);
        for (; x < count; ++x) to[x] = pixel::Mix(to[x], from[x], WeightOf(from[x] >> 24) * opacity >> 8);
    } else {
        for (; x < count; ++x) {
            const uint32_t value = Multiplied(from[x], tint);
            to[x] = pixel::Mix(to[x], value, WeightOf(value >> 24));
        }
    }
}

}  // namespace tarvexo
