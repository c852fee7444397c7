/*
 * Keeps one table for each kind of module and forwards the public operations to them. A table owns
 * its modules, finds them by name and runs a hook over them in the order of their names. Closing a
 * table takes two steps: the Dispose hooks run first, then Clear empties it.
 */
#include "framework/core/app/module_mgr.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "framework/core/app/base_ctrl.h"
#include "framework/core/app/base_model.h"
#include "framework/core/debug/log_util.h"
#include "framework/ui/screen/base_ui_ctrl.h"

namespace tarvexo {
namespace {

// The modules of one kind, in the order in which their names were first added.
template <class Module>
class ModuleTable {
public:
    explicit ModuleTable(const char* kind) : kind_(kind) {}

    void Add(const std::string& name, std::unique_ptr<Module> module) {
        // The flag is true just for a new name, so a replacement keeps the old position. Adding A,
        // B and a second A leaves the names A, B, with A now leading to the second module and
        // three modules owned.
        if (byName_.insert_or_assign(name, module.get()).second) names_.push_back(name);
        owned_.push_back(std::move(module));
    }

    Module* Get(const std::string& name) const {
        const auto entry = byName_.find(name);
        if (entry != byName_.end()) return entry->second;
        LogUtil::LogErrorFormat("[ModuleManager]No Have This {0} {1}", kind_, name);
        return nullptr;
    }

    const std::vector<std::string>& Names() const { return names_; }

    // By position, because a hook may register another module.
    template <class Operation>
    void CallAll(Operation operation) const {
        // The size is read again on each turn, so a module that a hook registers under a new name
        // gets the operation in this same pass. A replaced module is no longer reached.
        for (std::size_t index = 0; index < names_.size(); ++index) (byName_.at(names_[index])->*operation)();
    }

    void Clear() {
        names_.clear();
        byName_.clear();
        // The exchange empties owned_ before the first module goes, so code that runs meanwhile
        // finds a table that is already clear.
        for (auto& module : std::exchange(owned_, {})) Retire(std::move(module));
    }

private:
    const char* kind_;
    std::vector<std::string> names_;
    std::unordered_map<std::string, Module*> byName_;
    std::vector<std::unique_ptr<Module>> owned_;  // also those that were replaced
};

}  // namespace

struct ModuleMgr::Tables {
    ModuleTable<BaseModel> modelDict{"Model"};
    ModuleTable<BaseCtrl> ctrlDict{"Ctrl"};
    ModuleTable<BaseUICtrl> uiCtrlDict{"UICtrl"};
};

ModuleMgr::ModuleMgr() : tables_(std::make_unique<Tables>()) {}

// Defined here because unique_ptr needs the complete Tables to delete it, and the header just
// declares that type.
ModuleMgr::~ModuleMgr() = default;

void ModuleMgr::AddModel(const std::string& modelName, std::unique_ptr<BaseModel> model) {
    // GetLocalStorageKey builds its key from this name, so the model must have it before its
    // storage is used.
    model->modelName = modelName;
    tables_->modelDict.Add(modelName, std::move(model));
}

void ModuleMgr::AddCtrl(const std::string& ctrlName, std::unique_ptr<BaseCtrl> ctrl) {
    ctrl->ctrlName = ctrlName;
    tables_->ctrlDict.Add(ctrlName, std::move(ctrl));
}

void ModuleMgr::AddUICtrl(const std::string& ctrlName, std::unique_ptr<BaseUICtrl> uiCtrl) {
    uiCtrl->ctrlName = ctrlName;
    tables_->uiCtrlDict.Add(ctrlName, std::move(uiCtrl));
}

BaseModel* ModuleMgr::GetModel(const std::string& modelName) const {
    return tables_->modelDict.Get(modelName);
}

BaseCtrl* ModuleMgr::GetCtrl(const std::string& ctrlName) const {
    return tables_->ctrlDict.Get(ctrlName);
}

BaseUICtrl* ModuleMgr::GetUICtrl(const std::string& ctrlName) const {
    return tables_->uiCtrlDict.Get(ctrlName);
}

std::vector<std::string> ModuleMgr::UICtrlNames() const {
    return tables_->uiCtrlDict.Names();
}

void ModuleMgr::ModuleReadData() {
    tables_->modelDict.CallAll(&BaseModel::ReadData);
}

void ModuleMgr::ResetModel(const std::string& modelName) {
    // An unknown name is logged by GetModel and otherwise ignored.
    if (BaseModel* model = GetModel(modelName)) model->Reset();
}

void ModuleMgr::ResetAllModel() {
    tables_->modelDict.CallAll(&BaseModel::Reset);
}

void ModuleMgr::DisposeAllModule() {
    // Models go first. A controller's Dispose therefore finds no models: GetModel gives null, and
    // Model<T>() throws.
    DisposeAllModel();
    DisposeAllCtrl();
}

void ModuleMgr::DisposeAllModel() {
    // All the hooks run before the first module is dropped, so one model can still look up another
    // while it closes.
    tables_->modelDict.CallAll(&BaseModel::Dispose);
    tables_->modelDict.Clear();
}

void ModuleMgr::DisposeAllCtrl() {
    tables_->ctrlDict.CallAll(&BaseCtrl::Dispose);
    tables_->ctrlDict.Clear();
    tables_->uiCtrlDict.CallAll(&BaseCtrl::Dispose);
    tables_->uiCtrlDict.Clear();
}

void ModuleMgr::Dispose() {
    BaseMgr::Dispose();
    tables_->modelDict.Clear();
    tables_->ctrlDict.Clear();
    tables_->uiCtrlDict.Clear();
}

void ModuleMgr::ThrowMissing(const std::string& name) {
    // Also reached when a module has the right name but another type, since the dynamic_cast in
    // Checked gives null for both cases.
    throw std::logic_error("No module of class " + name + " is registered");
}

}  // namespace tarvexo
