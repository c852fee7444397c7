#include "framework/net/log_mask.h"

#include <algorithm>
#include <array>

namespace tarvexo {
namespace {

constexpr std::array<std::string_view, 4> kSecretNames = {"\"uid\"", "\"crypt_info\"", "\"firebase_token\"",
                                                          "\"gift_code\""};
constexpr std::string_view kMask = "\"***\"";
constexpr std::string_view kSpace = " \t\r\n";

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    return std::min(text.find_first_not_of(kSpace, at), text.size());
}

// The length of the secret name, its colon and the blanks that `text` begins with; 0 if it begins otherwise.
std::size_t SecretLeadLength(std::string_view text) {
    for (const std::string_view name : kSecretNames) {
        if (!text.starts_with(name)) continue;
        const std::size_t colon = SkipSpace(text, name.size());
        if (text.substr(colon).starts_with(':')) return SkipSpace(text, colon + 1);
    }
    return 0;
}

// The length of the value that `text` begins with; all of it if the value never ends.
std::size_t ValueLength(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\') ++at;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']' || c == ',') {
            if (depth == 0) return at;
            if (c != ',') --depth;
        }
    }
    return text.size();
}

}  // namespace

std::string MaskSecrets(std::string_view json) {
    std::string masked;
    masked.reserve(json.size());
    while (!json.empty()) {
        const std::size_t lead = json.front() == '"' ? SecretLeadLength(json) : 0;
        if (lead == 0) {
            masked += json.front();
            json.remove_prefix(1);
            continue;
        }
        const std::string_view value = json.substr(lead, ValueLength(json.substr(lead)));
        // That there was none tells nothing, and helps to follow a first login.
        const bool isBlank = value == "null" || value == "\"\"";
        masked.append(json.substr(0, lead)).append(isBlank ? value : kMask);
        json.remove_prefix(lead + value.size());
    }
    return masked;
}

}  // namespace tarvexo
