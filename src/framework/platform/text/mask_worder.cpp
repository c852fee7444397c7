/*
 * Looks up the character at each position to get the few words that can start there, then compares
 * them in listed order. Search and Replace share that lookup and work on decoded text, so lengths
 * count characters and not bytes.
 */
#include "framework/platform/text/mask_worder.h"

#include <algorithm>

#include "runtime/io/text.h"

namespace tarvexo {

MaskWorder::MaskWorder(const std::vector<std::string>& content) {
    for (const std::string& entry : content) {
        const std::u32string word = DecodeUtf8(Trim(entry));
        // Must come before front(), which needs at least one character.
        if (word.empty()) continue;
        std::vector<std::u32string>& words = maskWordLib[word.front()];
        if (std::ranges::count(words, word) == 0) words.push_back(word);
    }
}

// Of the banned word that the text starts with; 0 for none.
size_t MaskWorder::MatchLength(std::u32string_view text) const {
    // The text must not be empty; both callers pass only positions before the end.
    const auto words = maskWordLib.find(text.front());
    if (words == maskWordLib.end()) return 0;
    for (const std::u32string& word : words->second) {
        // List order decides, not length: "ab" listed before "abc" turns "abc" into "**c", the
        // other order into "***".
        if (text.starts_with(word)) return word.size();
    }
    return 0;
}

bool MaskWorder::Search(std::string_view rawStr) const {
    const std::u32string text = DecodeUtf8(rawStr);
    for (size_t at = 0; at < text.size(); ++at) {
        if (MatchLength(std::u32string_view(text).substr(at)) > 0) return false;
    }
    return true;
}

std::string MaskWorder::Replace(std::string_view rawStr) const {
    std::u32string text = DecodeUtf8(rawStr);
    for (size_t at = 0; at < text.size();) {
        const size_t length = MatchLength(std::u32string_view(text).substr(at));
        text.replace(at, length, length, U'*');
        // Jumps past the stars just written, and moves on by one where nothing matched, or the
        // loop would never end.
        at += std::max<size_t>(length, 1);
    }
    return EncodeUtf8(text);
}

}  // namespace tarvexo
