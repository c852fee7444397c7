// Owns the game's models, controllers and screen controllers and finds them by class name:
//
//     ModuleMgr::Instance().AddModel<LoginModel>();
//     ModuleMgr::Model<LoginModel>().isNewUser
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/app/base_mgr.h"
#include "runtime/engine/lifetime/payload.h"

namespace tarvexo {

class BaseCtrl;
class BaseModel;
class BaseUICtrl;

class ModuleMgr final : public BaseMgr<ModuleMgr> {
public:
    ModuleMgr();
    ~ModuleMgr() override;

    // These log and throw when the class is not registered; the Get operations are for a module that may be absent.
    template <class T>
    static T& Model() {
        return Checked<T>(Instance().GetModel(TypeName<T>()));
    }
    template <class T>
    static T& Ctrl() {
        return Checked<T>(Instance().GetCtrl(TypeName<T>()));
    }
    template <class T>
    static T& UICtrl() {
        return Checked<T>(Instance().GetUICtrl(TypeName<T>()));
    }

    // Make each class in the order given, which runs its hooks, and register it under its class name.
    template <class... T>
    void AddModel() {
        (AddModel(TypeName<T>(), Create<T>()), ...);
    }
    template <class... T>
    void AddCtrl() {
        (AddCtrl(TypeName<T>(), Create<T>()), ...);
    }
    template <class... T>
    void AddUICtrl() {
        (AddUICtrl(TypeName<T>(), Create<T>()), ...);
    }

    // A second module of one name takes the first one's place; the first is not disposed and keeps its listeners.
    void AddModel(const std::string& modelName, std::unique_ptr<BaseModel> model);
    void AddCtrl(const std::string& ctrlName, std::unique_ptr<BaseCtrl> ctrl);
    void AddUICtrl(const std::string& ctrlName, std::unique_ptr<BaseUICtrl> uiCtrl);

    // Log an error and give null for a name that is not registered.
    BaseModel* GetModel(const std::string& modelName) const;
    BaseCtrl* GetCtrl(const std::string& ctrlName) const;
    BaseUICtrl* GetUICtrl(const std::string& ctrlName) const;

    // In registration order.
    std::vector<std::string> UICtrlNames() const;

    void ModuleReadData();
    void ResetModel(const std::string& modelName);
    void ResetAllModel();

    void DisposeAllModule();
    void DisposeAllModel();
    void DisposeAllCtrl();
    // Drops the modules without running their hooks.
    void Dispose() override;

private:
    struct Tables;

    template <class T, class Module>
    static T& Checked(Module* module) {
        T* typed = dynamic_cast<T*>(module);
        if (typed == nullptr) {
            ThrowMissing(TypeName<T>());
        }
        return *typed;
    }
    [[noreturn]] static void ThrowMissing(const std::string& name);

    std::unique_ptr<Tables> tables_;
};

}  // namespace tarvexo
