/*
 * Keeps one registry for the whole process, which the static methods read and change without
 * locking.
 */
#include "runtime/toolkit/font_registry.h"

#include <map>
#include <utility>

#include "runtime/io/text.h"

namespace tarvexo {
namespace {

struct Registry {
    // std::less<> lets Find look up a string_view without building a string.
    std::map<std::string, std::shared_ptr<const FontAsset>, std::less<>> fonts;
    std::string defaultName;
    bool enhancedOutline = true;
};

// Created on first use, so it is ready even for calls made during static initialization.
Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

void FontRegistry::Register(const std::string& name, std::shared_ptr<const FontAsset> font) {
    if (font) State().fonts[name] = std::move(font);
}

std::shared_ptr<const FontAsset> FontRegistry::Find(std::string_view name) {
    const auto found = State().fonts.find(name);
    return found == State().fonts.end() ? nullptr : found->second;
}

void FontRegistry::SetDefaultFontName(std::string name) {
    State().defaultName = std::move(name);
}

const std::string& FontRegistry::DefaultFontName() {
    return State().defaultName;
}

void FontRegistry::SetEnhancedTextOutline(bool enabled) {
    State().enhancedOutline = enabled;
}

bool FontRegistry::EnhancedTextOutline() {
    return State().enhancedOutline;
}

// An unregistered name gives an empty family; it does not fall back to the default font. The
// asset's text is the family name, trimmed of surrounding whitespace.
std::string FontRegistry::FamilyFor(std::string_view fontName) {
    const auto font = Find(fontName.empty() ? std::string_view(State().defaultName) : fontName);
    return font ? std::string(Trim(font->Text())) : std::string();
}

// Fonts already handed out live on through their shared pointers.
void FontRegistry::Clear() {
    State() = Registry{};
}

}  // namespace tarvexo
