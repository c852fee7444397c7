// A value that tells one listener when it changes.
#pragma once

#include <string>
#include <utility>

#include "runtime/engine/lifetime/delegate.h"
#include "runtime/io/text_format.h"

namespace tarvexo {

// Holds a value and reports changes to a single listener. Assignment compares, stores and then
// notifies through ValueChanged; SetValue stores silently, and UpdateCurrValue notifies without a
// change, passing the current value as both old and new.
template <class T>
class BindableProperty {
public:
    using Listener = Delegate<void(const T& oldValue, const T& newValue)>;

    explicit BindableProperty(T value = {}, Listener listener = {})
        : onValueChanged(std::move(listener)), m_value(std::move(value)) {}

    const T& Value() const { return m_value; }

    // Notifies, unless the value is the same.
    BindableProperty& operator=(T value) {
        if (!(value == m_value)) {
            // Stores first, so a listener that calls Value() sees the new value. The old one lives
            // in a local, but newValue refers to m_value itself and changes if the listener
            // assigns again.
            const T oldValue = std::exchange(m_value, std::move(value));
            ValueChanged(oldValue, m_value);
        }
        return *this;
    }

    // Never notifies.
    void SetValue(T value) { m_value = std::move(value); }
    void UpdateCurrValue() const { ValueChanged(m_value, m_value); }
    void ValueChanged(const T& oldValue, const T& newValue) const { onValueChanged(oldValue, newValue); }

    std::string ToString() const {
        if constexpr (requires { m_value.has_value(); }) {
            return m_value ? ToText(*m_value) : "null";
        } else {
            return ToText(m_value);
        }
    }

    Listener onValueChanged;

private:
    T m_value;
};

}  // namespace tarvexo
