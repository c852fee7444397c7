/*
 * Checks an address that was typed twice: Accept shows the text that Fault returns as a toast and
 * lets the caller go on only when there is none.
 */
#include "game/reward/cashout/email_form.h"

#include "framework/core/app/deployment.h"
#include "framework/platform/channel/base_channel.h"
#include "framework/platform/channel/channel.h"
#include "framework/platform/text/check_mgr.h"

namespace tarvexo {

const char* EmailForm::Fault(std::string_view first, std::string_view second) {
    if (first.empty() || second.empty()) return "EMAIL IS BLANK";
    // One valid text is enough here, because the comparison below settles the other: equal texts
    // are then both valid, and different ones get EMAIL NOT EQUAL.
    if (!CheckMgr::IsEmail(first) && !CheckMgr::IsEmail(second)) return "EMAIL NOT RIGHT";
    return first == second ? nullptr : "EMAIL NOT EQUAL";
}

bool EmailForm::Accept(std::string_view first, std::string_view second) {
    const char* fault = Fault(first, second);
    if (fault) Channel::Current().toast(fault);
    return !fault;
}

void EmailForm::OpenTerms() {
    Channel::Current().openWebPage(Deployment::Current().PageUrl("termsOfService"));
}

}  // namespace tarvexo
