/*
 * Stores the banned words as paths in a tree, one character per level, and tries a match from each
 * position of the decoded text. Search stops at the first hit, while Replace goes on to the end.
 * Working on decoded characters makes one star stand for one character, however many bytes it had.
 */
#include "framework/platform/text/dfa_mask_worder.h"

#include <algorithm>

#include "runtime/io/text.h"

namespace tarvexo {
namespace {

template <class Node>
Node* Find(Node& parent, char32_t character) {
    const auto child = std::ranges::find(parent.nodes, character, &DFANode::character);
    return child == parent.nodes.end() ? nullptr : &*child;
}

}  // namespace

DFAMaskWorder::DFAMaskWorder(const std::vector<std::string>& content) {
    for (const std::string& word : content) {
        // An empty word would flag the root itself, which MatchLength never tests.
        if (!word.empty()) Insert(DecodeUtf8(word));
    }
}

void DFAMaskWorder::Insert(std::u32string_view word) {
    DFANode* node = &rootNode;
    for (const char32_t character : word) {
        DFANode* child = Find(*node, character);
        // Growing this vector may move the siblings, but node only ever points down the current
        // path, so it stays valid.
        node = child != nullptr ? child : &node->nodes.emplace_back(DFANode{character});
    }
    node->flag = 1;
}

// Of the shortest banned word that the text starts with; 0 for none.
size_t DFAMaskWorder::MatchLength(std::u32string_view text) const {
    const DFANode* node = &rootNode;
    for (size_t at = 0; at < text.size(); ++at) {
        node = Find(*node, text[at]);
        if (node == nullptr) return 0;
        // Stopping at the first flag makes the shortest word win: with "ab" and "abc" listed,
        // "abc" gives 2 and Replace writes "**c".
        if (node->flag == 1) return at + 1;
    }
    return 0;
}

bool DFAMaskWorder::Search(std::string_view content) const {
    const std::u32string text = DecodeUtf8(content);
    for (size_t at = 0; at < text.size(); ++at) {
        if (MatchLength(std::u32string_view(text).substr(at)) > 0) return true;
    }
    return false;
}

std::string DFAMaskWorder::Replace(std::string_view content) const {
    std::u32string text = DecodeUtf8(content);
    for (size_t at = 0; at < text.size(); ++at) {
        const size_t length = MatchLength(std::u32string_view(text).substr(at));
        // A length of 0 replaces nothing; otherwise the text keeps its size, so the index stays
        // right.
        text.replace(at, length, length, U'*');
    }
    return EncodeUtf8(text);
}

}  // namespace tarvexo
