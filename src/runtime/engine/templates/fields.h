// How a component tells templates and clones about itself. Include this in the component's .cpp only:
//
//     void HelpPage::Describe(FieldList& fields) {           // public and static
//         Page::Describe(fields);                            // the base's, if it has any
//         fields.Add("speed", &HelpPage::speed)              // speed="2"
//             .Add("title", &HelpPage::title)                // Handle<Label>: title="head/title"
//             .Add("row", &HelpPage::row)                    // TemplatePtr: row="Pages/HelpRow"
//             .Operation("Close", &HelpPage::Close);         // for a button beneath it: onClick="Close"
//     }
//     TARVEXO_COMPONENT(HelpPage);                           // <HelpPage .../>
//
// Fields may be bool, int, float, double, std::string, Vec2, Vec3, Color, Rect, Ease, a Handle to an object or a
// component, a shared_ptr to an asset, a vector or optional of those, an Action or an Event. Overload ParseValue for
// more.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/resources/asset.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/templates/template_node.h"
#include "runtime/engine/tween/ease.h"

namespace tarvexo {

// Each throws std::invalid_argument. Numbers within a value are separated by spaces or commas; one number fills a
// whole vector, and a Vec3 given two keeps its z.
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, double& value);
void ParseValue(std::string_view text, std::string& value);  // "\n" is a line break
void ParseValue(std::string_view text, Vec2& value);
void ParseValue(std::string_view text, Vec3& value);
void ParseValue(std::string_view text, Color& value);
void ParseValue(std::string_view text, Rect& value);
void ParseValue(std::string_view text, Ease& value);

// An attribute of a content element, or `fallback` when it is absent. Throws TemplateError.
template <class T>
T ReadAttribute(const TemplateNode& node, std::string_view attribute, T fallback) {
    try {
        if (const std::string* text = node.Find(attribute)) ParseValue(*text, fallback);
    } catch (const std::invalid_argument& error) {
        node.Fail(std::string(attribute) + ": " + error.what());
    }
    return fallback;
}

// From each object and component of a cloned tree to its copy; anything else maps to itself.
using CloneMap = std::function<Tracked*(Tracked*)>;

// The numbers of a float, vector or colour, as an animator sets them. One that is not a number leaves its part alone.
using Channels = std::array<float, 4>;

namespace field_detail {

void Blend(const Channels& channels, float& value);
void Blend(const Channels& channels, Vec2& value);
void Blend(const Channels& channels, Vec3& value);
void Blend(const Channels& channels, Color& value);
template <class T>
concept Animatable = requires(Channels channels, T& value) {
    Blend(channels, value);
};

SceneObject& ResolveObject(SceneObject& from, std::string_view reference);
AssetPtr RequireAsset(std::string_view path, AssetKind kind);
std::vector<std::string> SplitList(std::string_view text);
int IndexOfName(const std::vector<std::string_view>& names, std::string_view name);

// How a value of each type is read, found when its attribute is left out, and carried into a clone.
struct PlainCodec {
    static void Guess(SceneObject&, std::string_view, auto&) {}
    static void Remap(const CloneMap&, auto&) {}
};

template <class T>
struct Codec : PlainCodec {
    static void Read(SceneObject&, std::string_view text, T& value) { ParseValue(text, value); }
};

template <std::derived_from<Asset> T>
struct Codec<std::shared_ptr<T>> : PlainCodec {
    static void Read(SceneObject&, std::string_view text, std::shared_ptr<T>& value) {
        value = text.empty() ? nullptr : std::static_pointer_cast<T>(RequireAsset(text, T::kKind));
    }
};

template <class T>
struct Codec<std::optional<T>> : PlainCodec {
    static void Read(SceneObject& owner, std::string_view text, std::optional<T>& value) {
        Codec<T>::Read(owner, text, value.emplace());
    }
};

template <class T>
struct Codec<Handle<T>> {
    static T* From(SceneObject& object) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &object;
        } else {
            return object.GetComponent<T>();
        }
    }
    static void Read(SceneObject& owner, std::string_view text, Handle<T>& value) {
        if (text.empty()) return;
        value = From(ResolveObject(owner, text));
        if (!value) throw std::invalid_argument("\"" + std::string(text) + "\" lacks the component this field needs");
    }
    static void Guess(SceneObject& owner, std::string_view field, Handle<T>& value) {
        if (SceneObject* namesake = owner.FindDescendant(field)) value = From(*namesake);
    }
    static void Remap(const CloneMap& map, Handle<T>& value) {
        if (value) value = static_cast<T*>(map(value.Get()));
    }
};

template <class T>
struct Codec<std::vector<T>> : PlainCodec {
    static void Read(SceneObject& owner, std::string_view text, std::vector<T>& values) {
        values.clear();
        for (const std::string& item : SplitList(text)) Codec<T>::Read(owner, item, values.emplace_back());
    }
    static void Remap(const CloneMap& map, std::vector<T>& values) {
        for (T& value : values) Codec<T>::Remap(map, value);
    }
};

}  // namespace field_detail

class FieldList {
public:
    struct Field {
        std::string name;
        std::function<void(Component&, std::string_view text)> read = {};
        std::function<void(Component&, std::string_view name)> guess = {};
        std::function<void(Component& from, Component& to, const CloneMap&)> copy = {};
        std::function<void(Component&, const Channels&)> animate = {};
        // In place of all the above, for an event.
        std::function<void(Component&, Action)> connect = {};
    };
    struct NamedOperation {
        std::string name;
        std::function<Action(Component&)> bind;
    };

    template <class C, class T>
    FieldList& Add(std::string name, T C::*member) {
        using Codec = field_detail::Codec<T>;
        Add({.name = std::move(name),
             .read = [member](Component& c, std::string_view text) { Codec::Read(c.Object(), text, As<C>(c).*member); },
             .guess = [member](Component& c,
                               std::string_view field) { Codec::Guess(c.Object(), field, As<C>(c).*member); },
             .copy =
                 [member](Component& from, Component& to, const CloneMap& map) {
                     As<C>(to).*member = As<C>(from).*member;
                     Codec::Remap(map, As<C>(to).*member);
                 }});
        if constexpr (field_detail::Animatable<T>) {
            fields.back().animate = [member](Component& c, const Channels& channels) {
                field_detail::Blend(channels, As<C>(c).*member);
            };
        }
        return *this;
    }

    // Through a getter and a setter. The setter runs before OnCreated, with the whole tree standing.
    template <class C, class Got, class Taken>
    FieldList& Add(std::string name, Got (C::*get)() const, void (C::*set)(Taken)) {
        using T = std::decay_t<Got>;
        Add({.name = std::move(name),
             .read =
                 [get, set](Component& c, std::string_view text) {
                     T value = (As<C>(c).*get)();
                     field_detail::Codec<T>::Read(c.Object(), text, value);
                     (As<C>(c).*set)(std::move(value));
                 },
             .copy =
                 [get, set](Component& from, Component& to, const CloneMap& map) {
                     T value = (As<C>(from).*get)();
                     field_detail::Codec<T>::Remap(map, value);
                     (As<C>(to).*set)(std::move(value));
                 }});
        if constexpr (field_detail::Animatable<T>) {
            fields.back().animate = [get, set](Component& c, const Channels& channels) {
                T value = (As<C>(c).*get)();
                field_detail::Blend(channels, value);
                (As<C>(c).*set)(value);
            };
        }
        return *this;
    }

    // An enumeration numbered from 0, by the names of its members in order.
    template <class C, class E>
    FieldList& AddEnum(std::string name, E C::*member, std::vector<std::string_view> names) {
        return Add({.name = std::move(name),
                    .read =
                        [member, names](Component& c, std::string_view text) {
                            As<C>(c).*member = static_cast<E>(field_detail::IndexOfName(names, text));
                        },
                    .copy = [member](Component& from, Component& to,
                                     const CloneMap&) { As<C>(to).*member = As<C>(from).*member; }});
    }

    // The attribute names operations to call. A clone is wired alike, but gets no listener that code added.
    template <class C, class... Args>
    FieldList& Add(std::string name, Event<Args...> C::*event) {
        return Add({.name = std::move(name), .connect = [event](Component& c, Action action) {
                        if constexpr (sizeof...(Args) == 0) {
                            (As<C>(c).*event).Add(std::move(action));
                        } else {
                            (As<C>(c).*event).Add({&c, [action] { action(); }});
                        }
                    }});
    }

    template <class C>
    FieldList& Add(std::string name, Action C::*callback) {
        return Add({.name = std::move(name),
                    .connect = [callback](Component& c, Action action) { As<C>(c).*callback = std::move(action); }});
    }

    template <class C>
    FieldList& Operation(std::string name, void (C::*operation)()) {
        operations.push_back({std::move(name), [operation](Component& c) { return Action(&As<C>(c), operation); }});
        return *this;
    }

    // `read` gets each lower-case child element of the component's own (such as <key>), in clones too.
    template <class C>
    FieldList& Content(void (C::*read)(const TemplateNode&)) {
        readContent = [read](Component& c, const TemplateNode& node) { (As<C>(c).*read)(node); };
        return *this;
    }

    FieldList& Add(Field field);
    const Field* Find(std::string_view name) const;
    static const FieldList& Of(const ComponentType& type);

    std::vector<Field> fields;
    std::vector<NamedOperation> operations;
    std::function<void(Component&, const TemplateNode&)> readContent;

private:
    template <class C>
    static C& As(Component& component) {
        return static_cast<C&>(component);
    }
};

// The component classes that templates may name.
struct ComponentRegistry {
    static bool Add(std::string_view element, const ComponentType& type);
    static const ComponentType* Find(std::string_view element);
};

// At namespace scope in the component's .cpp. The element's name must start with a capital.
#define TARVEXO_COMPONENT_AS(Type, element)                \
    [[maybe_unused]] static const bool kRegistered##Type = \
        ::tarvexo::ComponentRegistry::Add(element, ::tarvexo::ComponentType::Of<Type>())
#define TARVEXO_COMPONENT(Type) TARVEXO_COMPONENT_AS(Type, #Type)

}  // namespace tarvexo
