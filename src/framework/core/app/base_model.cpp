/*
 * Runs a data module's life cycle and names its record in the device settings. The storage
 * operations get their key from GetLocalStorageKey, which builds it on first use and then keeps
 * it.
 */
#include "framework/core/app/base_model.h"

#include <stdexcept>

#include "framework/core/app/app.h"

namespace tarvexo {

BaseModel::BaseModel() = default;
BaseModel::~BaseModel() = default;

void BaseModel::Init() {
    AddListener();
    OnInit();
}

void BaseModel::Dispose() {
    RemoveListener();
    StopListening();
    OnDispose();
}

// Dispose drops the listeners before Init adds them again, so a reset does not subscribe twice.
void BaseModel::Reset() {
    Dispose();
    Init();
}

const std::string& BaseModel::GetLocalStorageKey() {
    if (localStorageKey.empty()) {
        if (!App::UserInfo) {
            throw std::logic_error(modelName + " has no local storage before the login");
        }
        // Model "Bag" and user "42" give "M_Bag_42".
        localStorageKey = "M_" + modelName + "_" + App::UserInfo->userId;
    }
    return localStorageKey;
}

void BaseModel::SetCustomLocalStorageKey(const std::string& customSuffixKey) {
    localStorageKey = modelName + "_" + customSuffixKey;
}

bool BaseModel::HasLocalStorage() {
    return PrefsUtil::HasKey(GetLocalStorageKey());
}

void BaseModel::DeleteLocalStorage() {
    PrefsUtil::DeleteKey(GetLocalStorageKey());
}

}  // namespace tarvexo
