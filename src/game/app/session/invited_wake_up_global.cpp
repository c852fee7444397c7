/*
 * Works out the invitation figures on each call from InfoModel and LoginModel and keeps no copy,
 * so newly merged data shows at once. Init has to run before the models are read, since that goes
 * through the two handles it sets.
 */
#include "game/app/session/invited_wake_up_global.h"

#include "game/app/login/login_model.h"
#include "game/app/session/info_model.h"
#include "game/app/session/or_empty.h"
#include "game/app/tables/common_tables.h"
#include "runtime/io/text_format.h"

namespace tarvexo {

void InvitedWakeUpGlobal::Init() {
    infoModel = InfoModel::Instance();
    loginModel = LoginModel::Instance();
}

std::string InvitedWakeUpGlobal::InvitedCode() const {
    return OrEmpty(loginModel->loginData).invite_code;
}

std::string InvitedWakeUpGlobal::InvitedLink() const {
    // With no share_links block the prefix is the default of `more`, and the code is still
    // appended.
    return OrEmpty(ConfData().share_links).more + InvitedCode();
}

bool InvitedWakeUpGlobal::Invited() const {
    return PersonalData().invited == 1;
}

double InvitedWakeUpGlobal::BeInviteReward() const {
    return OrEmpty(ConfData().invite).invited_credit;
}

// Comes from a static table value, whereas BeInviteReward comes from the login reply.
// InviteTotalObtain multiplies it: 10 for each of 3 friends makes 30.
double InvitedWakeUpGlobal::InvitedObtain() const {
    return AppCommonVOStatic::InviteReward;
}

std::string InvitedWakeUpGlobal::InvitedObtainString() const {
    return ToText(InvitedObtain());
}

std::string InvitedWakeUpGlobal::InviteTotalObtainString() const {
    return ToText(InviteTotalObtain());
}

int InvitedWakeUpGlobal::Summary() const {
    return infoModel->Summary();
}

int InvitedWakeUpGlobal::ActivedNumber() const {
    return infoModel->ActivedNumber();
}

int InvitedWakeUpGlobal::SummaryTotal() const {
    return infoModel->SummaryTotal();
}

int InvitedWakeUpGlobal::SummaryPending() const {
    return infoModel->SummaryPending();
}

const Personal& InvitedWakeUpGlobal::PersonalData() const {
    return OrEmpty(infoModel->infoData.personal);
}

const InviteWakeup& InvitedWakeUpGlobal::InviteWakeUpData() const {
    return OrEmpty(infoModel->wakeup());
}

const Conf& InvitedWakeUpGlobal::ConfData() const {
    // Either the login reply or its conf can be missing; OrEmpty covers both steps, so callers
    // need no test.
    return OrEmpty(OrEmpty(loginModel->loginData).conf);
}

}  // namespace tarvexo
