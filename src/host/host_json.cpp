/*
 * Turns a host call's arguments into one JSON array in their order; an argument that holds nothing
 * keeps its place as an empty Json.
 */
#include "host/host_json.h"

#include <type_traits>
#include <variant>

namespace tarvexo::host {

Json ArgsToJson(const HostArgs& args) {
    const auto convert = []<class T>(const T& value) {
        if constexpr (std::is_same_v<T, std::monostate>) {
            return Json();
        } else {
            return Json(value);
        }
    };
    Json::Array items;
    for (const HostValue& value : args) items.push_back(std::visit(convert, value));
    return items;
}

}  // namespace tarvexo::host
