/*
 * Answers questions about the merged blocks without failing on an absent one. Writers go through
 * Present, which fills an empty block in place, while the readers here test the block and fall
 * back, so they create nothing.
 */
#include "game/app/session/info_model.h"

#include "framework/core/app/module_mgr.h"
#include "game/app/login/login_model.h"

namespace tarvexo {
namespace {

// An existing block is returned untouched. The reference points into the optional, so what is
// written through it lands in infoData.
template <class Block>
Block& Present(std::optional<Block>& block) {
    return block ? *block : block.emplace();
}

}  // namespace

InfoModel& InfoModel::Instance() {
    return ModuleMgr::Model<InfoModel>();
}

Basic& InfoModel::EditBasic() {
    return Present(infoData.basic);
}

SPEC_COIN_Basic& InfoModel::EditSpecCoin() {
    return Present(EditBasic().SPEC_COIN);
}

Personal& InfoModel::EditPersonal() {
    return Present(infoData.personal);
}

bool InfoModel::GiftSwitch() const {
    return infoData.basic && infoData.basic->gifts_switch;
}

// An `invited` of 0 gives true and 1 gives false; a missing block also gives false.
bool InfoModel::Invited() const {
    return infoData.personal && infoData.personal->invited == 0;
}

std::string InfoModel::GetUserName() const {
    if (infoData.personal && !infoData.personal->nick.empty()) return infoData.personal->nick;
    const auto& login = LoginModel::Instance().loginData;
    return login ? login->invite_code : std::string();
}

InviteWakeup_summary InfoModel::WakeupSummary() const {
    return infoData.invite_wakeup ? infoData.invite_wakeup->summary : InviteWakeup_summary{};
}

}  // namespace tarvexo
