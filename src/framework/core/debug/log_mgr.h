// Listens to the engine's log: it reports errors and exceptions to the host and, in a debug version, writes every
// entry to "Log/" in the data folder, which it empties at each start.
#pragma once

#include <memory>
#include <string_view>

#include "framework/core/app/base_mgr.h"
#include "runtime/engine/log.h"

namespace tarvexo {

class LogMgr final : public BaseMgr<LogMgr> {
public:
    void Init() override;
    void Dispose() override;

    static bool IsWriteLog();
    static std::string_view GetHighLightTag(LogType type);

private:
    Log::Subscription subscription_;
};

}  // namespace tarvexo
