/*
 * Numbers shader property names and looks up a block's values by those numbers, giving nullopt for
 * what the block does not set.
 */
#include "runtime/engine/resources/property_block.h"

#include <string>

namespace tarvexo {

int ShaderPropertyId(std::string_view name) {
    static std::map<std::string, int, std::less<>> ids;
    // A known name keeps its entry; a new one gets the count so far plus one, so numbers start at
    // 1.
    return ids.emplace(name, static_cast<int>(ids.size()) + 1).first->second;
}

std::optional<float> PropertyBlock::GetFloat(int id) const {
    const auto found = floats_.find(id);
    return found == floats_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Color> PropertyBlock::GetColor(int id) const {
    const auto found = colors_.find(id);
    return found == colors_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace tarvexo
