// Announces changes of the player's record by field name, one dispatcher per value type. These dispatchers are not
// emptied by a restart.
#pragma once

#include <string>
#include <utility>

#include "framework/core/event/dispatchers.h"

namespace tarvexo {

template <class T>
struct ChangeValue {
    T oldValue{};
    T newValue{};
};

// The value type that stands for lists and nested records, whose changes carry no values.
struct PreferencesObject {};

template <class T>
class PreferencesDispatcher final : public BaseDispatcher<PreferencesDispatcher<T>, std::string, ChangeValue<T>> {
public:
    // Stores `value` in `field` and tells the key's listeners.
    void Change(const std::string& key, T& field, T value) {
        changeValue.oldValue = field;
        changeValue.newValue = value;
        field = std::move(value);
        this->Dispatch(key, changeValue);
    }

    // Shared by every key of this type: a listener copies what it wants to keep.
    ChangeValue<T> changeValue;
};

}  // namespace tarvexo
