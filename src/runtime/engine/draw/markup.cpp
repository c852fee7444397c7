/*
 * Turns marked-up text into runs of equal style in one pass over the bytes. A bracketed piece is
 * offered to ApplyTag, which either acts on it, mostly through two stacks of open colours and
 * sizes, or refuses it, and refused text goes through Append like plain text. Append stamps the
 * tops of the stacks on what it adds, so a tag affects only what follows it.
 */
#include "runtime/engine/draw/markup.h"

#include <charconv>

#include "runtime/engine/draw/palette.h"

namespace tarvexo {
namespace {

constexpr float kLargestSize = 400;

class MarkupReader {
public:
    std::vector<TextSpan> Read(std::string_view text) {
        for (size_t at = 0; at < text.size();) {
            if (text[at] == '<' || text[at] == '[') {
                const size_t end = text.find(text[at] == '<' ? '>' : ']', at);
                // On a refusal only the bracket itself becomes text, so a tag further on is still
                // found: in "[a [size=30]b" the first bracket stays and the size applies.
                if (end != std::string_view::npos && ApplyTag(text.substr(at + 1, end - at - 1))) {
                    at = end + 1;
                    continue;
                }
            }
            Append(text[at++]);
        }
        return std::move(spans_);
    }

private:
    void Append(char byte) {
        const auto color = colors_.empty() ? std::nullopt : std::optional(colors_.back());
        const auto size = sizes_.empty() ? std::nullopt : std::optional(sizes_.back());
        // A new run starts only when the style differs, so "a<b>b</b>" is one span, and a pair of
        // tags with nothing between them leaves none.
        if (spans_.empty() || spans_.back().color != color || spans_.back().size != size) {
            spans_.push_back({"", color, size});
        }
        spans_.back().text += byte;
    }

    // False when it is no tag of ours.
    bool ApplyTag(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        if (closes) tag.remove_prefix(1);
        if (tag == "b" || tag == "i" || tag == "u") return true;
        if (closes) {
            if (tag == "color" && !colors_.empty()) colors_.pop_back();
            if (tag == "size" && !sizes_.empty()) sizes_.pop_back();
            return tag == "color" || tag == "size";
        }
        if (tag == "br" || tag == "br/") {
            Append('\n');
            return true;
        }
        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return false;
        std::string_view value = tag.substr(equals + 1);
        // The length check keeps a lone quote, which both starts and ends the value, from being
        // cut to a negative length.
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
            value = value.substr(1, value.size() - 2);
        }
        const std::string_view name = tag.substr(0, equals);
        return (name == "color" && PushColor(value)) || (name == "size" && PushSize(value));
    }

    bool PushColor(std::string_view value) {
        const std::optional<Color> color = FindColor(value);
        if (color) colors_.push_back(*color);
        return color.has_value();
    }

    bool PushSize(std::string_view value) {
        float size = 0;
        std::from_chars(value.data(), value.data() + value.size(), size);
        // Text that is no number leaves the size at 0 and fails; the negated test also turns away
        // NaN.
        if (!(size > 0 && size <= kLargestSize)) return false;
        sizes_.push_back(size);
        return true;
    }

    std::vector<TextSpan> spans_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
};

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view text) {
    return MarkupReader().Read(text);
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    for (const TextSpan& span : ParseMarkup(text)) plain += span.text;
    return plain;
}

}  // namespace tarvexo
