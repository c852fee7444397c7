// Values that one renderer uses in place of its material's, keyed by the number of a shader property's name.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "runtime/engine/math.h"

namespace tarvexo {

// The same name always gives the same number within a run.
int ShaderPropertyId(std::string_view name);

class PropertyBlock {
public:
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetColor(int id, const Color& value) { colors_[id] = value; }
    std::optional<float> GetFloat(int id) const;
    std::optional<Color> GetColor(int id) const;

    bool IsEmpty() const { return floats_.empty() && colors_.empty(); }
    void Clear() { *this = {}; }

private:
    std::map<int, float> floats_;
    std::map<int, Color> colors_;
};

}  // namespace tarvexo
