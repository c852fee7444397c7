// The parameter of a message: one value of any copyable type, or none. It is read back as exactly the type that was
// put in (text always as std::string), so "none" differs from zero and a wrong guess is caught, never reinterpreted.
#pragma once

#include <any>
#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace tarvexo {

// The name of a class without its namespaces, for registries and logs.
std::string TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = TypeName(typeid(T));
    return name;
}

class PayloadTypeError : public std::logic_error {
public:
    PayloadTypeError(const std::type_info& wanted, const std::type_info& held);
};

class Payload {
public:
    Payload() = default;
    Payload(std::nullptr_t) {}
    Payload(const char* text) : value_(std::string(text)) {}
    Payload(std::string_view text) : value_(std::string(text)) {}
    template <class T>
    requires(!std::same_as<T, Payload> && !std::same_as<T, char*> && std::is_copy_constructible_v<T>) Payload(T value)
        : value_(std::move(value)) {}

    bool HasValue() const { return value_.has_value(); }

    template <class T>
    bool Is() const {
        return As<T>() != nullptr;
    }
    // Null when the payload is not a T.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&value_);
    }
    // Throws when the payload is not a T.
    template <class T>
    const T& Get() const {
        if (const T* value = As<T>()) return *value;
        throw PayloadTypeError(typeid(T), value_.type());
    }
    template <class T>
    T GetOr(T fallback) const {
        const T* value = As<T>();
        return value ? *value : std::move(fallback);
    }

private:
    std::any value_;
};

}  // namespace tarvexo
