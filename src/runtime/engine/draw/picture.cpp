/*
 * Finds, checks and caches pictures, and makes pixels from them on demand. An SVG goes once
 * through SvgSource, which checks it, takes its size and expands its references; SvgPicture keeps
 * the rewritten text and has it rendered anew for each size asked for. Other formats are decoded
 * up front and resized from the same bitmap each time. Only pictures found by name enter the
 * cache; the others live as long as someone holds them.
 */
#include "runtime/engine/draw/picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "runtime/engine/draw/sdl_surface.h"
#include "runtime/engine/resources/asset_files.h"
#include "runtime/io/files.h"

namespace tarvexo {
namespace {

constexpr float kMaxSvgSide = 8192;
// A copy can bring further uses along, so nested ones multiply; this stops a small file from
// growing without limit.
constexpr int kMaxUses = 2000;
// The rasteriser would silently skip these, or paint them as plain shapes.
constexpr std::string_view kUnsupportedElements[] = {"text",   "image",   "clipPath", "mask",
                                                     "filter", "pattern", "symbol"};

class BitmapPicture : public Picture {
public:
    BitmapPicture(Bitmap bitmap, std::string name)
        : Picture(std::move(name), Vec2(static_cast<float>(bitmap.width), static_cast<float>(bitmap.height))),
          bitmap_(std::move(bitmap)) {}

    Bitmap Rasterize(int width, int height) const override { return Resized(bitmap_, width, height); }

private:
    Bitmap bitmap_;
};

class SvgPicture : public Picture {
public:
    // `rest` is the document after "<svg", with a view box and without a size.
    SvgPicture(std::string rest, std::string name, Vec2 size)
        : Picture(std::move(name), size), rest_(std::move(rest)) {}

    Bitmap Rasterize(int width, int height) const override {
        // The size goes in front of the stored attributes, which must not carry a width or height
        // of their own; TakeSize removes both.
        const std::string svg = fmt::format(R"(<svg width="{}" height="{}"{})", width, height, rest_);
        // The stream reads the string in place, so the string must outlive it. The loader does not
        // close the stream; the pointer does.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
            SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
        const SdlSurface surface(IMG_LoadSVG_RW(stream.get()));
        if (!surface) throw DrawError(fmt::format("{}: {}", Name(), IMG_GetError()));
        return Resized(CopyOf(*surface), width, height);
    }

private:
    std::string rest_;
};

// Checks an SVG document and rewrites it into the subset that the rasteriser understands.
class SvgSource {
public:
    // Keeps only views of its arguments: both must outlive this object, since Fail counts lines in
    // the text.
    SvgSource(std::string_view text, std::string_view file) : text_(text), file_(file) {
        const pugi::xml_parse_result parsed = document_.load_buffer(text.data(), text.size());
        if (!parsed) Fail(parsed.offset, parsed.description());
        root_ = document_.child("svg");
        if (!root_) Fail(0, "the root element is not <svg>");
        const pugi::xml_node unsupported = root_.find_node([](pugi::xml_node node) {
            return std::ranges::count(kUnsupportedElements, std::string_view(node.name())) > 0;
        });
        if (unsupported) Fail(unsupported.offset_debug(), fmt::format("<{}> is not supported", unsupported.name()));
    }

    // Call once, as it rewrites the document in place. The printed root begins with "<svg", which
    // is cut off for Rasterize to write again.
    PictureRef ToPicture(std::string name) {
        const Vec2 size = TakeSize();
        ExpandUses();
        std::ostringstream text;
        root_.print(text, "", pugi::format_raw);
        return std::make_shared<SvgPicture>(text.str().substr(std::string_view("<svg").size()), std::move(name), size);
    }

private:
    [[noreturn]] void Fail(ptrdiff_t offset, std::string_view what) const {
        const std::string_view before = text_.substr(0, static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)));
        throw DrawError(fmt::format("{}:{}: {}", file_, 1 + std::ranges::count(before, '\n'), what));
    }

    Vec2 TakeSize() {
        std::string viewBox = root_.attribute("viewBox").value();
        std::ranges::replace(viewBox, ',', ' ');
        float left = 0, top = 0, width = 0, height = 0;
        std::istringstream(viewBox) >> left >> top >> width >> height;
        // The view box fills in for a missing side: "0 0 24 24" alone gives 24 by 24, and with a
        // width of 48 it gives 48 by 24.
        const Vec2 size(root_.attribute("width").as_float(width), root_.attribute("height").as_float(height));
        const bool sane = size.x > 0 && size.y > 0 && size.x <= kMaxSvgSide && size.y <= kMaxSvgSide;
        if (!sane || (!viewBox.empty() && !(width > 0 && height > 0))) {
            Fail(root_.offset_debug(), "<svg> needs a usable viewBox, or a width and a height");
        }
        if (viewBox.empty()) viewBox = fmt::format("0 0 {} {}", size.x, size.y);
        for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"}) root_.remove_attribute(name);
        root_.append_attribute("viewBox") = viewBox.c_str();
        // Lets the art stretch to whatever sides Rasterize is given, instead of keeping its
        // proportions.
        root_.append_attribute("preserveAspectRatio") = "none";
        return size;
    }

    void ExpandUses() {
        const auto isUse = [](pugi::xml_node node) { return std::string_view(node.name()) == "use"; };
        int count = 0;
        // Searches from the root again each round, as a fresh copy may hold uses itself.
        while (pugi::xml_node use = root_.find_node(isUse)) {
            const std::string link = use.attribute(use.attribute("href") ? "href" : "xlink:href").value();
            const pugi::xml_node target = root_.find_node([&](pugi::xml_node node) {
                return node.attribute("id") && "#" + std::string(node.attribute("id").value()) == link;
            });
            if (!target) Fail(use.offset_debug(), fmt::format("<use> names \"{}\", which is not there", link));
            // A target that holds the use would be copied into itself over and over. Longer loops
            // end here too, once a copy puts a use inside its own target.
            if (++count > kMaxUses || target.find_node([&](pugi::xml_node node) { return node == use; })) {
                Fail(use.offset_debug(), "<use> refers to itself, or is used too often");
            }
            // The offset applies inside the use's own transform: scale(2) with x = 5 moves the
            // copy by 10.
            const std::string transform = fmt::format("{} translate({} {})", use.attribute("transform").value(),
                                                      use.attribute("x").as_float(), use.attribute("y").as_float());
            use.set_name("g");
            for (const char* name : {"href", "xlink:href", "x", "y", "transform"}) use.remove_attribute(name);
            use.append_attribute("transform") = transform.c_str();
            // With its id kept, a copy placed before the original would be found first by later
            // lookups.
            use.append_copy(target).remove_attribute("id");
        }
    }

    std::string_view text_;
    std::string_view file_;
    pugi::xml_document document_;
    pugi::xml_node root_;
};

}  // namespace

PictureRef Picture::Find(std::string_view name) {
    static std::map<std::string, PictureRef, std::less<>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

    // The first extension that exists wins. A missing name is not remembered, so a later call
    // looks again, and a malformed file throws before anything is stored.
    for (const std::string_view extension : {"svg", "png", "jpg"}) {
        const auto file = AssetFiles::Find(fmt::format("art/{}.{}", name, extension));
        if (!file) continue;
        const std::string bytes = ReadFile(*file);
        const PictureRef picture = extension == "svg"
                                       ? SvgSource(bytes, file->native()).ToPicture(std::string(name))
                                       : FromBitmap(DecodeBitmap(bytes, file->native()), std::string(name));
        return loaded.emplace(name, picture).first->second;
    }
    return nullptr;
}

PictureRef Picture::Load(std::string_view name) {
    PictureRef picture = Find(name);
    if (!picture) throw DrawError(fmt::format("there is no picture art/{}.svg", name));
    return picture;
}

PictureRef Picture::FromSvg(std::string_view svg, std::string name) {
    // The name is copied, not moved, because SvgSource still views it for its messages.
    return SvgSource(svg, name).ToPicture(name);
}

PictureRef Picture::Decode(std::string_view bytes, std::string name) {
    // Decoded in a statement of its own, so that the name is read before it is moved away.
    Bitmap bitmap = DecodeBitmap(bytes, name);
    return FromBitmap(std::move(bitmap), std::move(name));
}

PictureRef Picture::FromBitmap(Bitmap bitmap, std::string name) {
    return std::make_shared<BitmapPicture>(std::move(bitmap), std::move(name));
}

}  // namespace tarvexo
