// What the engine knows of a component class: how to make one, its fields, and which per-frame hooks it overrides,
// so that a component without them costs nothing per frame.
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

namespace tarvexo {

class Component;
class FieldList;

struct ComponentType {
    // Null for a class that needs constructor arguments; clones leave such a component out.
    std::unique_ptr<Component> (*construct)() = nullptr;
    void (*describe)(FieldList&) = nullptr;
    bool hasFixedStep = false;
    bool hasFrame = false;
    bool hasLateFrame = false;

    template <class T>
    static const ComponentType& Of() {
        static const ComponentType type = Make<T>();
        return type;
    }

private:
    template <class T>
    static ComponentType Make() {
        using Inherited = void (Component::*)();
        ComponentType type;
        if constexpr (std::is_default_constructible_v<T>) {
            type.construct = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        if constexpr (requires(FieldList & fields) { T::Describe(fields); }) type.describe = &T::Describe;
        // A hook that cannot be named here is a private override.
        type.hasFixedStep = !requires {
            requires std::same_as<decltype(&T::OnFixedStep), Inherited>;
        };
        type.hasFrame = !requires {
            requires std::same_as<decltype(&T::OnFrame), Inherited>;
        };
        type.hasLateFrame = !requires {
            requires std::same_as<decltype(&T::OnLateFrame), Inherited>;
        };
        return type;
    }
};

}  // namespace tarvexo
