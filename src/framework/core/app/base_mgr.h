// Managers are the long-lived services that GlobalMgr starts and disposes in one fixed order.
#pragma once

#include "framework/core/app/singleton.h"

namespace tarvexo {

class IMgr {
public:
    virtual ~IMgr() = default;

    // Every manager's Init runs before the first StartUp, and every DisposeBefore before the first Dispose.
    virtual void Init() {}
    virtual void StartUp() {}
    virtual void DisposeBefore() {}
    virtual void Dispose() = 0;
};

// A manager without a scene object.
template <class T>
class BaseMgr : public Singleton<T>, public IMgr {
public:
    void Dispose() override { Singleton<T>::Dispose(); }
};

}  // namespace tarvexo
