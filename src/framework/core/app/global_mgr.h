// The ordered list of managers. It catches nothing: a manager that throws stops the pass.
#pragma once

#include <vector>

#include "framework/core/app/base_mgr.h"

namespace tarvexo {

class GlobalMgr final : public Singleton<GlobalMgr> {
public:
    // A manager that is already listed keeps its place.
    void AddMgr(IMgr& mgr);

    // Makes and adds the managers in the order given.
    template <class... Mgrs>
    void AddMgrs() {
        (AddMgr(Mgrs::Instance()), ...);
    }

    void StartUp();
    void DisposeAllMgr();
    void Dispose() override;

private:
    std::vector<IMgr*> allMgr;
};

}  // namespace tarvexo
