/*
 * Turns an XML file into a tree of UiElement values. ReadFile loads the whole text, gives it to a
 * Converter that notes where lines end, has pugixml parse the same bytes and then converts the
 * outermost element and its children recursively. Because both work on the same text, byte offsets
 * from the parser can be turned into "file:line" for elements and for parse errors. On the way,
 * size and on are split up and <when> children become page variants.
 */
#include "runtime/toolkit/format/element.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "runtime/toolkit/format/values.h"

namespace tarvexo {
namespace {

constexpr int kMaxDepth = 64;

// Text may be laid out over several lines of the file; only a written "\n" breaks a line.
std::string Unfolded(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "\\n") {
            result += '\n';
            ++i;
        } else if (text[i] == '\n') {
            // The indentation of the next line is dropped too: "Buy", a line break, four spaces
            // and "now" become "Buy now".
            result += ' ';
            while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

class Converter {
public:
    Converter(std::string fileName, std::string_view source) : fileName_(std::move(fileName)) {
        for (size_t i = 0; i < source.size(); ++i) {
            if (source[i] == '\n') lineEnds_.push_back(static_cast<ptrdiff_t>(i));
        }
    }

    std::string PlaceAt(ptrdiff_t offset) const {
        return fmt::format("{}:{}", fileName_, std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1);
    }

    UiElement Convert(pugi::xml_node node, int depth) const {
        UiElement element;
        element.tag = node.name();
        element.place = PlaceAt(node.offset_debug());
        // Bounds the recursion. The place has to be set first, since Fail puts it in the message.
        if (depth > kMaxDepth) element.Fail("elements are nested too deeply");
        ReadAttributes(node, element);
        for (const pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) {
                // Appended, so text that is interrupted by child elements is joined, after any
                // "text" attribute that was written out.
                element.attributes["text"] += Unfolded(child.value());
                continue;
            }
            UiElement converted = Convert(child, depth + 1);
            if (converted.tag != "when") {
                element.children.push_back(std::move(converted));
            } else if (converted.shownOn.size() == 1 && converted.children.empty()) {
                // ReadAttributes has already moved "on" into shownOn, so what is left in the
                // attributes is just what the page changes.
                element.whens.push_back({converted.shownOn.front(), std::move(converted.attributes)});
            } else {
                converted.Fail("<when> takes one on=\"controller:page\", attributes and no children");
            }
        }
        return element;
    }

private:
    static void ReadAttributes(pugi::xml_node node, UiElement& element) {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (!element.attributes.emplace(attribute.name(), Unfolded(attribute.value())).second) {
                element.Fail(fmt::format("'{}' is given twice", attribute.name()));
            }
        }
        // A single value serves as both width and height, because front and back are then the same
        // entry. A "w" or "h" that was written out is kept, as emplace does not overwrite.
        if (const auto size = ui_values::ReadList(element.Take("size")); !size.empty()) {
            if (element.tag == "text" && size.size() == 1 && ui_values::ReadNumber(size.front())) {
                element.Fail("the size of letters is 'font'; a text's box is size=\"w,h\"");
            }
            element.attributes.emplace("w", size.front());
            element.attributes.emplace("h", size.back());
        }
        // "a:1;b:2" gives two conditions; without an "on" the loop adds none.
        std::istringstream conditions(element.Take("on"));
        for (std::string condition; std::getline(conditions, condition, ';');) element.shownOn.push_back(condition);
    }

    std::string fileName_;
    std::vector<ptrdiff_t> lineEnds_;
};

}  // namespace

UiElement UiElement::ReadFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are in the file, so that offsets match.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw PackageError(file.string(), "cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();
    const std::string source = content.str();

    const Converter converter(file.string(), source);
    pugi::xml_document document;
    const auto result = document.load_buffer(source.data(), source.size(),
                                             pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
    if (!result) throw PackageError(converter.PlaceAt(result.offset), result.description());
    return converter.Convert(document.document_element(), 0);
}

std::string UiElement::Take(std::string_view name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : std::move(attributes.extract(found).mapped());
}

}  // namespace tarvexo
