/*
 * Puts a key's text on a label and returns that label for chaining.
 */
#include "game/reward/core/zq_language.h"

#include "runtime/engine/visual/world_text.h"

namespace tarvexo {

TextVisual& ZqLanguageTools::Translate(TextVisual& Value, std::string_view Key) {
    Value.SetText(Get(Key));
    return Value;
}

}  // namespace tarvexo
