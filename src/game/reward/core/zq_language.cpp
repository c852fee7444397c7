#include "game/reward/core/zq_language.h"

#include <utility>

#include "runtime/engine/visual/world_text.h"

namespace tarvexo {

void ZqFontTools::InitZqFont(std::shared_ptr<FontAsset> font) {
    if (font) ZqGLXFont = std::move(font);
}

void ZqFontTools::SetZqFont(TextVisual& /*text*/) {
    // TODO: hand the held font to the label.
}

TextVisual& ZqLanguageTools::Translate(TextVisual& Value, std::string_view Key) {
    ZqFontTools::SetZqFont(Value);
    return TranslatePlain(Value, Key);
}

TextVisual& ZqLanguageTools::TranslatePlain(TextVisual& Value, std::string_view Key) {
    Value.SetText(Get(Key));
    return Value;
}

}  // namespace tarvexo
