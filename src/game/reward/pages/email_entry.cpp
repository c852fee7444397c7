/*
 * Checks the two inputs in order and reports only the first problem, so the player gets one toast
 * at a time.
 */
#include "game/reward/pages/email_entry.h"

#include "game/reward/core/zq_language.h"
#include "game/reward/core/zq_tools.h"
#include "game/reward/pages/page_widgets.h"
#include "runtime/io/text.h"

namespace tarvexo {

std::optional<std::string> CheckedEmail(const CanvasInput& first, const CanvasInput& again) {
    const std::string_view email = Trim(first.Text());
    if (email.empty()) {
        ShowHostToast(ZqLanguageKey::Input_email_please);
    } else if (!RedeemTools::IsEmail(email)) {
        ShowHostToast(ZqLanguageKey::Email_input_error);
    } else if (email != Trim(again.Text())) {
        ShowHostToast(ZqLanguageKey::The_input_email_are_inconsistent_twice);
    } else {
        return std::string(email);
    }
    return std::nullopt;
}

}  // namespace tarvexo
