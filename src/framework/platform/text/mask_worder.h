// A banned-word filter that groups the words by their first character. Texts are UTF-8 and compare exactly.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarvexo {

class MaskWorder {
public:
    // Words are trimmed; blank and repeated ones are skipped.
    explicit MaskWorder(const std::vector<std::string>& content);

    // True when the text is CLEAN (the opposite sense of DFAMaskWorder::Search).
    bool Search(std::string_view rawStr) const;
    // Writes one "*" for each character of a banned word; where several start at one place, the first listed wins.
    std::string Replace(std::string_view rawStr) const;

private:
    size_t MatchLength(std::u32string_view text) const;

    std::map<char32_t, std::vector<std::u32string>> maskWordLib;
};

}  // namespace tarvexo
