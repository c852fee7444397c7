// The base of the modules that hold data. A model made by Create (or ModuleMgr::AddModel<T>) is live at once: its
// AddListener and OnInit have run, before it has a name. Whatever it Listens to is dropped when it is disposed.
#pragma once

#include <optional>
#include <string>

#include "framework/core/event/dispatchers.h"
#include "framework/core/event/subscriber.h"
#include "framework/core/util/prefs_util.h"
#include "runtime/engine/lifetime/tracked.h"

namespace tarvexo {

class BaseModel : public Tracked, public Subscriber {
public:
    BaseModel();
    ~BaseModel() override;

    void OnCreated() override { Init(); }

    void Init();
    void Dispose();
    void Reset();
    // Called for every model once all configuration tables are loaded.
    void ReadData() { OnReadData(); }

    // Local storage is one record in the device settings, by default per user. Throws before a user is logged in.
    const std::string& GetLocalStorageKey();
    void SetCustomLocalStorageKey(const std::string& customSuffixKey);
    bool HasLocalStorage();
    void DeleteLocalStorage();
    virtual void WriteLocalStorage() {}

    template <class T>
    void WriteLocalStorage(const T& storageData) {
        PrefsUtil::WriteObject(GetLocalStorageKey(), storageData);
    }

    template <class T>
    std::optional<T> ReadLocalStorage() {
        return PrefsUtil::ReadObject<T>(GetLocalStorageKey());
    }

    std::string modelName;

protected:
    virtual void OnInit() {}
    virtual void OnDispose() {}
    virtual void OnReset() {}
    virtual void OnReadData() {}
    virtual void AddListener() {}
    // Only for listeners that were not added through Listen.
    virtual void RemoveListener() {}

    ModelDispatcher* modelDispatcher = &ModelDispatcher::Instance();

private:
    std::string localStorageKey;
};

}  // namespace tarvexo
