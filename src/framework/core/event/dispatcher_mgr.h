// Empties the dispatchers when the managers are disposed, so that a restart begins without listeners. The preference
// dispatchers are left alone.
#pragma once

#include "framework/core/app/base_mgr.h"

namespace tarvexo {

class DispatcherMgr final : public BaseMgr<DispatcherMgr> {
public:
    void Dispose() override;

private:
    void ClearAllDispatcher();
};

}  // namespace tarvexo
