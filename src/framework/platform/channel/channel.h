// Holds the channel in use, through which the game reaches every service of its host.
#pragma once

#include <memory>

#include "framework/core/app/app_const.h"
#include "framework/platform/channel/base_channel.h"
#include "runtime/engine/lifetime/tracked.h"

namespace tarvexo {

class SceneObject;

struct Channel {
    static void InitPlatform() {}
    // Makes "[Channel]" and the hosted channel, unless a custom one is given, and takes the channel type from it.
    static void Init(std::shared_ptr<BaseChannel> customChannel = nullptr);
    static void Dispose();

    // Main thread; throws before Init.
    static BaseChannel& Current();
    // For any thread: keeps the channel alive while it is used; null before Init.
    static std::shared_ptr<BaseChannel> Shared();
    static ChannelType GetChannelId() { return CurrType; }

    static inline ChannelType CurrType = ChannelType::LocalDebug;
    static inline bool IsRelease = false;
    static inline Handle<SceneObject> ChannelRoot;

private:
    // Steps of Init, once the channel is current.
    static void SetCurrChannelType();
    static void SetAppConst();
};

}  // namespace tarvexo
