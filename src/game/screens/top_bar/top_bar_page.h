// The payloads of UICtrlMsg::ChangeBasicInfo.
#pragma once

namespace tarvexo::TopBarPage {

inline constexpr int kMoney = 0;
inline constexpr int kPhone = 1;

}  // namespace tarvexo::TopBarPage
