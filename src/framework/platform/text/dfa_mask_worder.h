// A banned-word filter over a character tree. Texts are UTF-8 and compare exactly; when one word is a prefix
// of another, the shorter one matches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvexo {

struct DFANode {
    char32_t character = 0;
    int flag = 0;  // 1 when a banned word ends here
    std::vector<DFANode> nodes{};
};

class DFAMaskWorder {
public:
    explicit DFAMaskWorder(const std::vector<std::string>& content);

    // True when the text HOLDS a banned word (the opposite sense of MaskWorder::Search).
    bool Search(std::string_view content) const;
    // Writes one "*" for each character of a banned word.
    std::string Replace(std::string_view content) const;

private:
    void Insert(std::u32string_view word);
    size_t MatchLength(std::u32string_view text) const;

    DFANode rootNode{U'R'};
};

}  // namespace tarvexo
