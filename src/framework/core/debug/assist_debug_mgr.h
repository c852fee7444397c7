// The first manager to start. It sets the log switch, describes the device in the log, and adds the on-screen console
// and profiler when AppConst asks for them.
#pragma once

#include "framework/core/app/singleton_mono.h"

namespace tarvexo {

class AssistDebugMgr final : public BaseMonoMgr<AssistDebugMgr> {
public:
    void Init() override;
    void AssistSetting();

private:
    static void EnableDebugLog();
    static void PrintDeviceInfo();
    void SetAssistConsole();
    void SetAssistAppProfiler();
};

}  // namespace tarvexo
