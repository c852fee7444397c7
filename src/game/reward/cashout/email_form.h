// What the pages that ask for an e-mail address twice have in common.
#pragma once

#include <string>
#include <string_view>

#include "runtime/engine/lifetime/delegate.h"

namespace tarvexo {

struct EmailForm {
    // What is wrong with the two texts, as they were typed; null when they are the same valid address.
    static const char* Fault(std::string_view first, std::string_view second);
    // Shows the fault as a toast, if there is one.
    static bool Accept(std::string_view first, std::string_view second);
    static void OpenTerms();

    // Wires the two fields, the OK button and the terms link of a cash-out window; `submit` gets an accepted address.
    template <class Form>
    static void Bind(Form& form, Delegate<void(const std::string&)> submit) {
        form.btn_tos->OnClick(&OpenTerms);
        form.btn_OK->OnClick({&form, [&form, submit] {
                                  const std::string email = form.intputEmailText->Text();
                                  if (Accept(email, form.intputEmailTextAgain->Text())) submit(email);
                              }});
    }
};

}  // namespace tarvexo
