/*
 * Makes glyphs as distance fields and caches them by family and character. A request goes through
 * the single Typeface, which matches the family name to a font file with fontconfig and renders
 * the character with SDL_ttf. The rendering is trimmed to its ink and turned into bytes that hold
 * the distance to the outline, negative inside. DistanceAt reads these back with the same scale,
 * so the encoding and the decoding must change together.
 */
#include "runtime/engine/draw/font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/engine/draw/sdl_surface.h"

namespace tarvexo::font {
namespace {

constexpr float kInsideRange = 8;  // samples of depth that a field tells apart
// Byte steps per sample of distance: 0 stands for kInsideRange deep inside and 255 for
// kFieldMargin outside.
constexpr float kFieldSteps = 255 / (kInsideRange + kFieldMargin);
// Stands for infinity but is finite, so that subtracting two such values gives 0 and not NaN.
constexpr float kFar = 1e9f;
constexpr float kFallbackBoldening = 2.5f;  // samples: other scripts' fonts are far lighter than Lato Black
constexpr char32_t kMissingGlyph = U'?';
constexpr const char* kGameFamily = "Lato:weight=210";

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// Replaces each value by the least of value[j] + (i - j)², which along both axes gives squared distances.
void SpreadAlongLine(float* values, int count, int stride) {
    // Kept between calls to save allocating for each line.
    static thread_local std::vector<float> source, boundary;
    static thread_local std::vector<int> vertex;
    source.resize(count);
    boundary.resize(count + 1);
    vertex.resize(count);
    // The results overwrite the line while its old values are still needed, hence the copy.
    for (int i = 0; i < count; ++i) source[i] = values[i * stride];

    // Builds the lower envelope of the parabolas rooted at the samples: `vertex[k]` is the lowest
    // from `boundary[k]` to `boundary[k + 1]`.
    int last = 0;
    vertex[0] = 0;
    boundary[0] = -kFar;
    boundary[1] = kFar;
    for (int i = 1; i < count; ++i) {
        float crossing = 0;
        do {
            const int v = vertex[last];
            // Where parabola i starts to lie below v: for equal values at 0 and 3 it is 9 / 6 =
            // 1.5, halfway. A crossing at or before the start of v's stretch means v is hidden, so
            // it is dropped and the one before it is tried.
            crossing = (source[i] - source[v] + static_cast<float>(i * i - v * v)) / static_cast<float>(2 * (i - v));
        } while (crossing <= boundary[last] && --last >= 0);
        vertex[++last] = i;
        boundary[last] = crossing;
        boundary[last + 1] = kFar;
    }
    // k moves forward only, so reading the envelope takes linear time.
    for (int i = 0, k = 0; i < count; ++i) {
        while (boundary[k + 1] < static_cast<float>(i)) ++k;
        values[i * stride] = source[vertex[k]] + static_cast<float>((i - vertex[k]) * (i - vertex[k]));
    }
}

// Spreads down the columns of `reach`, then across its rows. A line whose values are all the same is left as it is,
// so the lines that no ink reaches need no work.
void Spread(std::vector<float>& grid, int width, int height, const SDL_Rect& reach) {
    for (int x = reach.x; x < reach.x + reach.w; ++x) SpreadAlongLine(&grid[x], height, width);
    for (int y = reach.y; y < reach.y + reach.h; ++y) {
        SpreadAlongLine(&grid[static_cast<size_t>(y) * width], width, 1);
    }
}

// A blank row gives a span of width 0, which SDL_UnionRect ignores, so a surface without ink gives
// an empty rectangle.
SDL_Rect InkOf(const SDL_Surface& coverage) {
    SDL_Rect ink{};
    for (int y = 0; y < coverage.h; ++y) {
        const auto* row = static_cast<const uint8_t*>(coverage.pixels) + y * coverage.pitch;
        int first = 0;
        int end = coverage.w;
        while (first < end && row[first] == 0) ++first;
        while (end > first && row[end - 1] == 0) --end;
        const SDL_Rect span{first, y, end - first, 1};
        SDL_UnionRect(&ink, &span, &ink);
    }
    return ink;
}

void BuildField(Glyph& glyph, const SDL_Surface& coverage, SDL_Rect ink, float boldening) {
    glyph.width = ink.w + 2 * kFieldMargin;
    glyph.height = ink.h + 2 * kFieldMargin;
    const size_t count = static_cast<size_t>(glyph.width) * glyph.height;
    // Squared distances: `outside` to the nearest ink, `inside` to the nearest gap. Cells not set
    // below, the margin among them, count as empty.
    std::vector<float> outside(count, kFar);
    std::vector<float> inside(count, 0);
    for (int y = 0; y < ink.h; ++y) {
        const auto* row = static_cast<const uint8_t*>(coverage.pixels) + (ink.y + y) * coverage.pitch + ink.x;
        for (int x = 0; x < ink.w; ++x) {
            if (row[x] == 0) continue;
            // A partly covered sample tells how far from its centre the edge passes.
            const float edge = 0.5f - row[x] / 255.0f;
            const size_t at = static_cast<size_t>(y + kFieldMargin) * glyph.width + x + kFieldMargin;
            // Coverage 51 gives edge 0.3: 0.09 outside and 0 inside. Coverage 204 gives -0.3 and
            // the reverse. Full coverage must get its depth from its neighbours, so it starts far.
            outside[at] = edge > 0 ? edge * edge : 0;
            inside[at] = row[x] == 255 ? kFar : (edge < 0 ? edge * edge : 0);
        }
    }
    // Beside the ink, columns are far from it all the way down; round it, the inside is empty.
    Spread(outside, glyph.width, glyph.height, {kFieldMargin, 0, ink.w, glyph.height});
    Spread(inside, glyph.width, glyph.height, {kFieldMargin, kFieldMargin, ink.w, ink.h});
    glyph.field.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // Subtracting the boldening moves the outline outwards by that many samples.
        const float distance = std::sqrt(outside[i]) - std::sqrt(inside[i]) - boldening;
        glyph.field[i] = static_cast<uint8_t>(std::clamp((distance + kInsideRange) * kFieldSteps + 0.5f, 0.0f, 255.0f));
    }
}

class Typeface {
public:
    static Typeface& Instance() {
        // Built at the first request. If the constructor throws, the next request tries again.
        static Typeface instance;
        return instance;
    }

    const Glyph& GlyphOf(char32_t code, std::string_view family) {
        Family& chosen = FamilyOf(family);
        // The returned reference stays valid as the cache grows, since an unordered_map does not
        // move its elements and none are erased.
        auto found = chosen.glyphs.find(code);
        if (found == chosen.glyphs.end()) found = chosen.glyphs.emplace(code, Make(chosen.main, code)).first;
        return found->second;
    }

    float Kerning(char32_t before, char32_t after, std::string_view family) {
        Family& chosen = FamilyOf(family);
        // Packs the pair into one key with `before` in the upper half, as the order matters: AV
        // and VA are separate entries.
        const auto [entry, added] = chosen.kerning.try_emplace(uint64_t{before} << 32 | after, 0.0f);
        // A character that the main face lacks is drawn from another face, so its pairs keep a
        // kerning of 0.
        if (added && TTF_GlyphIsProvided32(chosen.main, before) && TTF_GlyphIsProvided32(chosen.main, after)) {
            entry->second = static_cast<float>(TTF_GetFontKerningSizeGlyphs32(chosen.main, before, after)) / kFieldEm;
        }
        return entry->second;
    }

private:
    struct Libraries {
        Libraries() {
            // The config member is already loaded when this body runs, and is released if it
            // throws.
            if (TTF_Init() != 0) throw DrawError(std::string("cannot start the font library: ") + TTF_GetError());
        }
        ~Libraries() { TTF_Quit(); }
        std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    };

    struct Family {
        // Borrowed from `faces_`; several families may share one face.
        TTF_Font* main = nullptr;
        std::unordered_map<char32_t, Glyph> glyphs;
        std::unordered_map<uint64_t, float> kerning;
    };

    Typeface() {
        game_.main = Match(kGameFamily);
        if (!game_.main) throw DrawError("no font is installed; the game needs Lato (fonts-lato)");
    }

    Family& FamilyOf(std::string_view name) {
        if (name.empty()) return game_;
        auto found = others_.find(name);
        if (found == others_.end()) {
            TTF_Font* main = Match(std::string(name));
            // A name without a usable font is stored with the game's face, so it is not searched
            // for again.
            found = others_.emplace(std::string(name), Family{.main = main ? main : game_.main}).first;
        }
        return found->second;
    }

    TTF_Font* Match(const std::string& description) {
        const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description.c_str())), FcPatternDestroy);
        if (!wanted) return nullptr;
        // Fontconfig needs both substitutions made before it matches.
        FcConfigSubstitute(libraries_.config.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result{};
        const Pattern match(FcFontMatch(libraries_.config.get(), wanted.get(), &result), FcPatternDestroy);
        FcChar8* file = nullptr;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;

        const std::string path = reinterpret_cast<const char*>(file);
        auto found = faces_.find(path);
        if (found == faces_.end()) {
            // Opened at the field's em size, by which the metrics are divided later. A face that
            // fails to open is kept as null and not tried again.
            found = faces_.emplace(path, Face(TTF_OpenFont(path.c_str(), kFieldEm), TTF_CloseFont)).first;
            // Hinting would bend the outlines to the pixel grid of this one size.
            if (found->second) TTF_SetFontHinting(found->second.get(), TTF_HINTING_NONE);
        }
        return found->second.get();
    }

    TTF_Font* FaceFor(TTF_Font* main, char32_t code) {
        if (TTF_GlyphIsProvided32(main, code)) return main;
        char description[80];
        SDL_snprintf(description, sizeof description, "Droid Sans Fallback:color=false:charset=%x", unsigned{code});
        TTF_Font* face = Match(description);
        // Fontconfig settles for the nearest font, which may still lack the character, so it is
        // checked again.
        return face && TTF_GlyphIsProvided32(face, code) ? face : nullptr;
    }

    Glyph Make(TTF_Font* main, char32_t code) {
        TTF_Font* face = FaceFor(main, code);
        if (!face) {
            face = main;
            // The glyph is still cached under the character asked for, so the fallback search is
            // made once per family.
            code = kMissingGlyph;
        }
        Glyph glyph;
        int minX = 0, maxY = 0, advance = 0;
        TTF_GlyphMetrics32(face, code, &minX, nullptr, nullptr, &maxY, &advance);
        glyph.advance = static_cast<float>(advance) / kFieldEm;

        // White on black gives one byte per pixel, an index that equals the coverage, which is
        // what the field is built from.
        const SdlSurface coverage(TTF_RenderGlyph32_Shaded(face, code, {255, 255, 255, 255}, {0, 0, 0, 255}));
        const SDL_Rect ink = coverage ? InkOf(*coverage) : SDL_Rect{};
        // A space, for instance, has an advance but no field.
        if (SDL_RectEmpty(&ink)) return glyph;
        // The surface starts at the pen and the ascent, unless the ink reaches beyond them.
        glyph.left = ink.x + std::min(minX, 0) - kFieldMargin;
        // Measured from the baseline, negative above it: ink in row 5 under an ascent of 40 gives
        // -35, less the margin.
        glyph.top = ink.y - std::max(maxY, TTF_FontAscent(face)) - kFieldMargin;
        BuildField(glyph, *coverage, ink, face == main ? 0 : kFallbackBoldening);
        return glyph;
    }

    // Declared first so that it is destroyed last: the faces must be closed before TTF_Quit.
    Libraries libraries_;
    std::map<std::string, Face> faces_;
    Family game_;
    std::map<std::string, Family, std::less<>> others_;
};

}  // namespace

float Glyph::DistanceAt(float x, float y) const {
    // Samples sit at pixel centres, so x = 3.5 reads column 3 exactly.
    x -= 0.5f;
    y -= 0.5f;
    // Also keeps the four neighbours read below inside the field.
    if (x < 0 || y < 0 || x >= static_cast<float>(width - 1) || y >= static_cast<float>(height - 1)) return kFar;
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const float across = x - static_cast<float>(column);
    const uint8_t* at = field.data() + row * width + column;
    const float upper = at[0] + (at[1] - at[0]) * across;
    const float lower = at[width] + (at[width + 1] - at[width]) * across;
    const float stored = upper + (lower - upper) * (y - static_cast<float>(row));
    // The top of the scale means at least about the margin away, so it counts as far; the rest
    // undoes the scaling of BuildField.
    return stored >= 254 ? kFar : stored / kFieldSteps - kInsideRange;
}

const Glyph& GlyphOf(char32_t code, std::string_view family) {
    return Typeface::Instance().GlyphOf(code, family);
}

float Kerning(char32_t before, char32_t after, std::string_view family) {
    return Typeface::Instance().Kerning(before, after, family);
}

}  // namespace tarvexo::font
