/*
 * Prepares the debugging aids in a fixed order: the log switch and serializer, a description of
 * the device, then the optional console and profiler. The description is logged as information, so
 * it appears only if the first step left the switch on. Both on-screen aids need debug mode as
 * well as their own flags.
 */
#include "framework/core/debug/assist_debug_mgr.h"

#include "framework/core/app/app_const.h"
#include "framework/core/debug/assist_app_profiler.h"
#include "framework/core/debug/assist_console.h"
#include "framework/core/debug/log_util.h"
#include "framework/core/util/device_const.h"
#include "framework/core/util/screen_const.h"
#include "framework/core/util/serialize_util.h"
#include "framework/net/net_const.h"
#include "runtime/io/text.h"

namespace tarvexo {

void AssistDebugMgr::Init() {
    EnableDebugLog();
    PrintDeviceInfo();
    AssistSetting();
}

void AssistDebugMgr::AssistSetting() {
    SetAssistConsole();
    SetAssistAppProfiler();
}

void AssistDebugMgr::EnableDebugLog() {
    LogUtil::EnableLog(AppConst::IsEnabledDebugLog, &SerializeUtil::ToJson<Json>);
}

void AssistDebugMgr::PrintDeviceInfo() {
    const DeviceFacts& facts = Device::Facts();
    const float battery = Device::BatteryLevel();
    // Joined into one message, so that entries from other threads cannot come between the facts.
    const std::vector<std::string> parts = {
        "[AssistDebugMgr]DeviceInfo",
        Format("CPU硬件:{0}", facts.processorType),
        Format("CPU核心数量:{0}", facts.processorCount),
        Format("CPU频率:{0}MHz", facts.processorMegahertz),
        Format("GPU硬件:{0}", DeviceConst::GraphicsDeviceName()),
        Format("GPU渲染模式:{0}", DeviceConst::GraphicsDeviceTypeName()),
        Format("系统内存:{0}MB", facts.memoryMegabytes),
        Format("屏幕分辨率:{0}x{1}", Display::Width(), Display::Height()),
        Format("是否是小端字节序:{0}", NetConst::IsLittleEndian),
        Format("电池电量:{0}", battery),
        Format("电池状态:{0}", Device::BatteryStatus()),
    };
    LogUtil::Log(Join(parts, "\n"));
}

void AssistDebugMgr::SetAssistConsole() {
    if (!AppConst::IsDebugMode || !AppConst::IsEnableAssistConsole) return;
    LogUtil::Log("[AssistDebugMgr]Init AssistConsole");
    // AssistConsole subscribes to the log in its OnStart only if this flag is set, so it is set as
    // soon as the component exists.
    SceneObject::Make("AssistConsole", &Object()).AddComponent<AssistConsole>().AllowDebugging = true;
}

void AssistDebugMgr::SetAssistAppProfiler() {
    // Unlike the console, the profiler also depends on IsEnableGUI.
    if (!AppConst::IsDebugMode || !AppConst::IsEnableGUI || !AppConst::IsEnableAssistAppProfiler) return;
    LogUtil::Log("[AssistDebugMgr]Init AssistAppProfiler");
    SceneObject& object = SceneObject::Make("AssistAppProfiler", &Object());
    object.SetLayer(LayerMaskConst::UI);
    object.AddComponent<AssistAppProfiler>();
}

}  // namespace tarvexo
