// Description texts for the members of an enumeration, declared beside it:
//
//     template <>
//     inline const EnumDescriptionTable<Fruit> kEnumDescriptions<Fruit> = {{Fruit::Fig, "A sweet fig"}};
#pragma once

#include <map>
#include <optional>
#include <string_view>

namespace tarvexo {

template <class Enum>
using EnumDescriptionTable = std::map<Enum, std::string_view>;

template <class Enum>
inline const EnumDescriptionTable<Enum> kEnumDescriptions = {};

struct EnumExtend {
    template <class Enum>
    static std::optional<std::string_view> GetEnumDescription(Enum value) {
        const auto entry = kEnumDescriptions<Enum>.find(value);
        if (entry == kEnumDescriptions<Enum>.end()) return std::nullopt;
        return entry->second;
    }
};

}  // namespace tarvexo
