// What a player can do with a gift code.
#pragma once

#include <string>

#include "framework/core/app/deployment.h"
#include "framework/platform/channel/base_channel.h"
#include "framework/platform/channel/channel.h"

namespace tarvexo {

struct GiftCode {
    static void Copy(const std::string& code) { Channel::Current().copy(code, "Copy code succeed!"); }
    static void OpenStore() { Channel::Current().openWebPage(Deployment::Current().PageUrl("giftCardStore")); }
};

}  // namespace tarvexo
