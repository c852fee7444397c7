// Holds the registered tables and loads them all within one call. AppMsg::System_ConfigInitComplete follows when every
// table has its rows and every model has read them; System_ConfigInitFailed, once, when a table cannot be loaded, with
// a text that says where and why.
#pragma once

#include <string>

#include "framework/core/app/base_mgr.h"
#include "runtime/io/ordered_map.h"

namespace tarvexo {

class IVOModel;

class ConfigMgr final : public BaseMgr<ConfigMgr> {
public:
    // Throws when the name is taken.
    void AddConfigVOModel(const std::string& configName, IVOModel& model);

    // Registers each table under its own name, in the order given.
    template <class... Models>
    void AddConfigVOModels() {
        (AddConfigVOModel(Models::Instance().VOName(), Models::Instance()), ...);
    }

    const OrderedMap<std::string, IVOModel*>& Tables() const { return configVOModelDict; }

    void ParseAllConfig();
    void Dispose() override;

    // For the tables.
    void OnOnceConfigComplete();
    void OnConfigFailed(const std::string& message);

private:
    void OnAllConfigComplete();

    OrderedMap<std::string, IVOModel*> configVOModelDict;
    std::size_t completeConfigCount = 0;
    bool failed_ = false;
};

}  // namespace tarvexo
