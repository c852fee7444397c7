/*
 * Turns XML text into TemplateNode trees by way of pugixml. Each node records its file and line,
 * worked out from the parser's byte offsets, so that Fail can name the place long after the XML
 * document is gone. Attributes keep their written order.
 */
#include "runtime/engine/templates/template_node.h"

#include <algorithm>
#include <pugixml.hpp>

namespace tarvexo {
namespace {

// Bounds the recursion in Read. The root has depth 0, so 101 levels are accepted.
constexpr int kDeepestNesting = 100;

class Reader {
public:
    Reader(std::string_view xml, const std::string& file) : file_(file) {
        for (auto at = xml.find('\n'); at != std::string_view::npos; at = xml.find('\n', at + 1)) {
            lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    TemplateNode NodeAt(std::ptrdiff_t offset) const {
        const auto line = std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1;
        return {.file = file_, .line = static_cast<int>(line)};
    }

    TemplateNode Read(const pugi::xml_node& element, int depth) const {
        TemplateNode node = NodeAt(element.offset_debug());
        // By default pugixml drops comments and blank text, so neither ends up here.
        if (element.type() != pugi::node_element) node.Fail("stray text; values belong in attributes");
        if (depth > kDeepestNesting) node.Fail("elements are nested too deeply");
        node.element = element.name();
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            // The parser itself accepts repeated attributes, while Find would see only the first.
            if (node.Find(attribute.name())) node.Fail(std::string(attribute.name()) + " is given twice");
            node.attributes.emplace_back(attribute.name(), attribute.value());
        }
        for (const pugi::xml_node& child : element.children()) node.children.push_back(Read(child, depth + 1));
        return node;
    }

private:
    // Only a reference, so the name must outlive the reader.
    const std::string& file_;
    std::vector<std::ptrdiff_t> lineEnds_;
};

}  // namespace

TemplateNode TemplateNode::Parse(std::string_view xml, const std::string& file) {
    const Reader reader(xml, file);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    // Text without any element also fails here, so a root exists below.
    if (!result) reader.NodeAt(result.offset).Fail(result.description());
    if (const pugi::xml_node second = document.document_element().next_sibling()) {
        reader.NodeAt(second.offset_debug()).Fail("a file has only one root element");
    }
    return reader.Read(document.document_element(), 0);
}

const std::string* TemplateNode::Find(std::string_view attribute) const {
    for (const auto& [name, value] : attributes) {
        if (name == attribute) return &value;
    }
    return nullptr;
}

const std::string& TemplateNode::Require(std::string_view attribute) const {
    const std::string* value = Find(attribute);
    if (!value) Fail("<" + element + "> needs the attribute " + std::string(attribute));
    return *value;
}

// A known attribute is replaced in place, which keeps names unique and the order unchanged; a new
// one goes to the end.
void TemplateNode::Set(std::string_view attribute, std::string value) {
    for (auto& [name, old] : attributes) {
        if (name != attribute) continue;
        old = std::move(value);
        return;
    }
    attributes.emplace_back(attribute, std::move(value));
}

// Always throws, and callers such as Require rely on not getting control back.
void TemplateNode::Fail(std::string_view message) const {
    throw TemplateError(file + ":" + std::to_string(line) + ": " + std::string(message));
}

}  // namespace tarvexo
