#include "framework/platform/text/check_mgr.h"

#include <clocale>
#include <cwctype>
#include <string>

#include "runtime/io/text.h"

namespace tarvexo {
namespace {

// A letter or digit of any script, a combining mark, or connector punctuation such as "_".
bool IsWordCharacter(char32_t code) {
    constexpr std::u32string_view kConnectors = U"_\u203F\u2040\u2054\uFE33\uFE34\uFE4D\uFE4E\uFE4F\uFF3F";
    // A locale of our own, so that the answer does not depend on the player's.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (kConnectors.find(code) != std::u32string_view::npos) return true;
    if (unicode == nullptr) return std::iswalnum(code) != 0;
    return iswalnum_l(code, unicode) != 0 || iswctype_l(code, wctype_l("combining", unicode), unicode) != 0;
}

// One or more words with a single separator between each two.
bool IsWordChain(std::string_view text, std::u32string_view separators) {
    bool afterWord = false;
    for (const char32_t code : DecodeUtf8(text)) {
        const bool isWord = IsWordCharacter(code);
        if (!isWord && (!afterWord || separators.find(code) == std::u32string_view::npos)) return false;
        afterWord = isWord;
    }
    return afterWord;
}

}  // namespace

bool CheckMgr::CheckPhone(std::string_view phone) {
    return phone.find('@') == std::string_view::npos && !Trim(phone).empty();
}

bool CheckMgr::IsEmail(std::string_view email) {
    if (email.ends_with('\n')) email.remove_suffix(1);
    const size_t at = email.find('@');
    if (at == std::string_view::npos) return false;
    const std::string_view domain = email.substr(at + 1);
    return IsWordChain(email.substr(0, at), U"-+.") && IsWordChain(domain, U"-.") &&
           domain.find('.') != std::string_view::npos;
}

}  // namespace tarvexo
