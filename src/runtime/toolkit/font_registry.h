// The fonts that text widgets may name, the one that they use when they name none, and whether their outlines are
// drawn. A font asset names an installed font family; a name under which no font is registered draws in the game's
// typeface, so a game that registers nothing looks as it always has. Changes reach a text when it is next laid out.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/engine/resources/asset.h"

namespace tarvexo {

class FontRegistry {
public:
    // Replaces what was registered under that name. A null font registers nothing.
    static void Register(const std::string& name, std::shared_ptr<const FontAsset> font);
    // Null when nothing is registered under that name.
    static std::shared_ptr<const FontAsset> Find(std::string_view name);

    static void SetDefaultFontName(std::string name);
    static const std::string& DefaultFontName();

    // On unless switched off: text widgets draw the outline that their style gives.
    static void SetEnhancedTextOutline(bool enabled);
    static bool EnhancedTextOutline();

    // The family to draw in for a widget's font name, empty meaning the default font; empty for the game's typeface.
    static std::string FamilyFor(std::string_view fontName);

    // Back to no fonts, no default name, outlines on.
    static void Clear();
};

}  // namespace tarvexo
