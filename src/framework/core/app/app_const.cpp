/*
 * Sets the run-time settings in stages: fixed mode flags first, then the version manager's facts,
 * and the frame step on request.
 */
#include "framework/core/app/app_const.h"

#include "framework/res/update/version_mgr.h"
#include "runtime/engine/display.h"

namespace tarvexo {

void AppConst::Init() {
    IsDevelopMode = true;
    IsHotUpdateMode = false;
    IsDebugMode = true;
}

void AppConst::AfterInit() {
    const VersionMgr& version = VersionMgr::Instance();
    IsReleaseApp = version.IsRelease;
    ChannelType = version.ChannelType;
    AppVersions = version.AppVersions;
}

void AppConst::UpdateFrameRate() {
    // Seconds per frame: a target of 30 gives about 0.033.
    FrameRateTimestep = 1.0f / static_cast<float>(Display::Preferences().targetFrameRate);
}

}  // namespace tarvexo
