/*
 * Installs and replaces the one channel in use. Init drops the old channel, rebuilds the root
 * object, publishes the new channel, initialises it on that root and then derives the type and
 * debug flags from its debug() answer. The pointer is written under a mutex so that Shared can
 * copy it from another thread, while Current reads it without the lock and returns a bare
 * reference.
 */
#include "framework/platform/channel/channel.h"

#include <mutex>
#include <stdexcept>
#include <utility>

#include "framework/core/app/app_info.h"
#include "framework/core/app/app_obj_const.h"
#include "framework/core/app/engine_launcher.h"
#include "framework/core/debug/log_viewer.h"
#include "framework/platform/channel/android_channel.h"

namespace tarvexo {
namespace {

// So many that no player opens the log viewer by chance.
constexpr int kReleaseViewerCircles = 50;

std::mutex currentMutex;
std::shared_ptr<BaseChannel> current;

void SetCurrent(std::shared_ptr<BaseChannel> channel) {
    const std::scoped_lock lock(currentMutex);
    current = std::move(channel);
}

void InitChannelSetting() {
    Channel::IsRelease = Channel::CurrType == ChannelType::NetRelease;
    if (LogViewer* reporter = EngineLauncher::Reporter()) {
        const bool isLocal = Channel::CurrType == ChannelType::LocalDebug;
        reporter->gestureCount = isLocal ? LauncherConst::ShowLogsViewerReporterCount : kReleaseViewerCircles;
    }
}

}  // namespace

void Channel::Init(std::shared_ptr<BaseChannel> customChannel) {
    Dispose();
    if (ChannelRoot) ChannelRoot->Destroy();
    ChannelRoot = AppObjConst::ChannelGo = SceneObject::Make(AppObjConst::Channel);
    ChannelRoot->KeepAcrossScenes();

    SetCurrent(customChannel ? std::move(customChannel) : std::make_shared<AndroidChannel>());
    Current().Init(*ChannelRoot);
    // CurrType still holds its earlier value during this call.
    Current().directorInitSuccess();

    // The type comes first because both later steps read CurrType.
    SetCurrChannelType();
    InitChannelSetting();
    SetAppConst();
}

void Channel::SetCurrChannelType() {
    CurrType = Current().debug() ? ChannelType::LocalDebug : ChannelType::NetRelease;
}

void Channel::SetAppConst() {
    AppInfoConst::ChannelType = CurrType;
    AppConst::IsDebugVersion = Current().debug();
}

void Channel::Dispose() {
    SetCurrent(nullptr);
}

BaseChannel& Channel::Current() {
    if (!current) throw std::logic_error("Channel::Init has not run");
    return *current;
}

std::shared_ptr<BaseChannel> Channel::Shared() {
    // The copy is made under the lock, so a Dispose on another thread cannot free the channel in
    // between.
    const std::scoped_lock lock(currentMutex);
    return current;
}

}  // namespace tarvexo
