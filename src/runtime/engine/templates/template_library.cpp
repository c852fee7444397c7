/*
 * Reads template files into definitions by path and expands a definition into a plain tree of
 * objects and components. Expansion works on a copy: it fills in the parameters, then rewrites
 * each child, and an include or a base expands a further definition and lays the user's
 * attributes, components and content over the result. The stored definitions stay unchanged, so
 * they can be expanded again with other arguments. A file that fails to read is logged, while a
 * failure in expansion is thrown to the caller.
 */
#include "runtime/engine/templates/template_library.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "runtime/engine/log.h"
#include "runtime/engine/process_wide.h"
#include "runtime/engine/resources/asset_files.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/io/files.h"

namespace tarvexo {
namespace {

using Arguments = std::map<std::string, std::string, std::less<>>;
using Nodes = std::vector<TemplateNode>;

// These may be set on an include without being parameters, and they move from a named component to
// the object made around it.
constexpr std::array<std::string_view, 7> kObjectAttributes{"name",   "position", "scale", "rotation",
                                                            "active", "tag",      "layer"};
constexpr std::string_view kParameterOpening = "$(";

bool IsObjectAttribute(std::string_view name) {
    return std::ranges::find(kObjectAttributes, name) != kObjectAttributes.end();
}

// The case of the first letter alone decides, so an unregistered component passes here and fails
// only in ObjectBuilder. The element name must not be empty. The cast is needed because isupper
// does not accept negative values.
bool IsComponent(const TemplateNode& node) {
    return std::isupper(static_cast<unsigned char>(node.element.front())) != 0;
}

bool IsStructure(const TemplateNode& node) {
    return IsComponent(node) || node.element == kObjectElement || node.element == "include" || node.element == "slot";
}

// Keeps the position of the written element, so that errors in generated nodes still lead to the
// source.
TemplateNode EmptyNodeAt(const TemplateNode& place, std::string_view element) {
    return {.element = std::string(element), .file = place.file, .line = place.line};
}

bool HasParameter(const TemplateNode& definition, std::string_view name) {
    return std::ranges::any_of(definition.children, [name](const TemplateNode& child) {
        return child.element == "param" && child.Require("name") == name;
    });
}

void Substitute(TemplateNode& node, const Arguments& arguments) {
    for (auto& [name, value] : node.attributes) {
        for (auto at = value.find(kParameterOpening); at != std::string::npos; at = value.find(kParameterOpening, at)) {
            // For "$(size)" at 0, start is 2 and end is 6, so the name is "size" and seven
            // characters are replaced.
            const std::size_t start = at + kParameterOpening.size();
            const std::size_t end = value.find(')', start);
            const auto argument = arguments.find(value.substr(start, end - start));
            // Without a closing bracket the lookup above merely took the rest of the text; this
            // check must come before the replacement, which needs a real end.
            if (end == std::string::npos || argument == arguments.end())
                node.Fail("unknown parameter in \"" + value + "\"");
            value.replace(at, end + 1 - at, argument->second);
            // Steps past the inserted text, so a "$(" inside an argument is not expanded again.
            at += argument->second.size();
        }
    }
    for (TemplateNode& child : node.children) Substitute(child, arguments);
}

// Puts `content` in place of the first slot; false when there is none.
bool FillSlot(TemplateNode& object, const Nodes& content) {
    for (auto child = object.children.begin(); child != object.children.end(); ++child) {
        if (child->element == "slot") {
            // The slot goes even when the content is empty. The function must return at once,
            // since the insertion invalidates the loop's iterators.
            object.children.insert(object.children.erase(child), content.begin(), content.end());
            return true;
        }
        if (FillSlot(*child, content)) return true;
    }
    return false;
}

// Lays a user's component over the one of the same type directly in the object. If the template
// has color="red" size="2" and the user writes color="blue", the result is blue with size 2.
// Children are not merged: if the user gives any, they replace the old ones.
void MergeComponent(TemplateNode& object, TemplateNode component) {
    const auto existing = std::ranges::find(object.children, component.element, &TemplateNode::element);
    if (existing == object.children.end()) {
        object.children.push_back(std::move(component));
        return;
    }
    for (auto& [name, value] : component.attributes) existing->Set(name, std::move(value));
    if (!component.children.empty()) existing->children = std::move(component.children);
    // Later errors about this component now point to the user's element.
    existing->file = component.file;
    existing->line = component.line;
}

// Carries out one expansion. Expand, Object, Normalize and Include call each other down the tree,
// and open_ holds the definitions being expanded at that moment, from the outermost to the
// innermost.
class Expander {
public:
    explicit Expander(const TemplateLibrary& library) : library_(library) {}

    // `user` is the element that gave the arguments.
    TemplateNode Expand(const TemplateNode& definition, Arguments arguments, const TemplateNode& user) {
        // Definitions are compared by address, so they must not move during an expansion. Using
        // one template twice side by side is allowed, because each is popped when done.
        if (std::ranges::find(open_, &definition) != open_.end()) user.Fail("this template includes itself");
        open_.push_back(&definition);

        TemplateNode body = definition;
        for (const TemplateNode& child : body.children) {
            // A given argument wins over the default; with neither, the error points to the user,
            // who has to supply the value.
            if (child.element != "param" || arguments.contains(child.Require("name"))) continue;
            const std::string* fallback = child.Find("default");
            if (!fallback) user.Fail("the parameter " + child.Require("name") + " needs a value");
            arguments[child.Require("name")] = *fallback;
        }
        std::erase_if(body.children, [](const TemplateNode& child) { return child.element == "param"; });
        // Happens before any include is expanded, so an include's attributes can pass on this
        // template's parameters, while the included body sees only its own.
        Substitute(body, arguments);

        const std::string path = body.Require("path");
        std::erase_if(body.attributes, [](const auto& attribute) { return attribute.first == "path"; });
        // The last part of the path is the default name: "ui/button" gives "button", and a path
        // without a slash is used whole.
        if (!body.Find("name")) body.Set("name", path.substr(path.rfind('/') + 1));
        // A template with a base is treated as an include of that base: its attributes become
        // arguments or overrides, and its children are merged in.
        TemplateNode object = body.Find("base") ? Include(body, "base") : Object(std::move(body));
        open_.pop_back();
        return object;
    }

private:
    TemplateNode Normalize(TemplateNode node) {
        if (node.element == kObjectElement) return Object(std::move(node));
        if (node.element == "include") return Include(node, "template");
        if (!IsStructure(node)) node.Fail("unknown element <" + node.element + ">");
        // A component without a name stays as it is, its children being content for ReadContent. A
        // slot also passes through, to be filled later by FillSlot.
        return IsComponent(node) && node.Find("name") ? ObjectAround(node) : node;
    }

    TemplateNode Object(TemplateNode node) {
        // Needed for the root of a definition, which arrives here as a "template" element.
        node.element = kObjectElement;
        for (TemplateNode& child : node.children) child = Normalize(std::move(child));
        return node;
    }

    // A component element with a name stands for an object that carries that component.
    TemplateNode ObjectAround(const TemplateNode& node) {
        const ComponentType* type = ComponentRegistry::Find(node.element);
        TemplateNode object = EmptyNodeAt(node, kObjectElement);
        TemplateNode component = EmptyNodeAt(node, node.element);
        for (const auto& [name, value] : node.attributes) {
            // The component's own field wins over an object attribute of the same name, except for
            // "name", which always goes to the object. An unregistered type has no known fields,
            // so its object attributes all go to the object.
            const bool isField = name != "name" && type && FieldList::Of(*type).Find(name);
            (IsObjectAttribute(name) && !isField ? object : component).Set(name, value);
        }
        for (const TemplateNode& child : node.children) {
            // Structural children belong to the new object, and the rest remain the component's
            // content.
            if (IsStructure(child)) {
                object.children.push_back(Normalize(child));
            } else {
                component.children.push_back(child);
            }
        }
        // Goes first, so that it is attached before any components written inside it.
        object.children.insert(object.children.begin(), std::move(component));
        return object;
    }

    TemplateNode Include(const TemplateNode& node, std::string_view pathAttribute) {
        const std::string& path = node.Require(pathAttribute);
        const TemplateNode* definition = library_.Find(path);
        if (!definition) node.Fail("there is no template \"" + path + "\"");

        Arguments arguments;
        for (const auto& [name, value] : node.attributes) {
            if (HasParameter(*definition, name)) {
                // An attribute is either an argument, the path itself or an object attribute;
                // anything else is refused, which catches misspelt parameters.
                arguments[name] = value;
            } else if (name != pathAttribute && !IsObjectAttribute(name)) {
                node.Fail("\"" + path + "\" has no parameter " + name);
            }
        }
        TemplateNode object = Expand(*definition, arguments, node);
        object.file = node.file;
        object.line = node.line;
        for (const auto& [name, value] : node.attributes) {
            // An object attribute that served as an argument is not also set on the object, since
            // the template decides its use. A name is always set, even if it is a parameter too.
            if (name == "name" || (IsObjectAttribute(name) && !arguments.contains(name))) object.Set(name, value);
        }

        Nodes content;
        for (const TemplateNode& written : node.children) {
            // Normalizing comes before the test, because a named component turns into an object
            // here and so counts as content instead of being merged.
            TemplateNode child = Normalize(written);
            if (IsComponent(child)) {
                MergeComponent(object, std::move(child));
            } else {
                content.push_back(std::move(child));
            }
        }
        // Without a slot the content goes to the end. A slot within the content survives this
        // step, so a template can pass its own slot on through an include.
        if (!FillSlot(object, content)) object.children.insert(object.children.end(), content.begin(), content.end());
        return object;
    }

    const TemplateLibrary& library_;
    std::vector<const TemplateNode*> open_;
};

}  // namespace

const TemplateLibrary& TemplateLibrary::Get() {
    auto& library = ProcessWide<TemplateLibrary>();
    // The flag is set before reading, so a file that fails is not tried again until Forget.
    if (!std::exchange(library.isRead_, true)) library.ReadAll();
    return library;
}

void TemplateLibrary::Forget() {
    // Resets the flag along with the definitions, so the next Get reads the files again. Pointers
    // obtained from Find are no longer valid afterwards.
    ProcessWide<TemplateLibrary>() = {};
}

std::map<std::string, TemplateNode> TemplateLibrary::ReadFile(std::string_view xml, const std::string& file,
                                                              const std::string& defaultPath) {
    TemplateNode root = TemplateNode::Parse(xml, file);
    Nodes elements;
    if (root.element == "templates") {
        elements = std::move(root.children);
    } else {
        // Only a lone element gets the default path; inside <templates>, each must state its own.
        if (!root.Find("path")) root.Set("path", defaultPath);
        elements.push_back(std::move(root));
    }
    std::map<std::string, TemplateNode> definitions;
    for (TemplateNode& element : elements) {
        if (element.element != "template") element.Fail("expected <template>, not <" + element.element + ">");
        const std::string path = element.Require("path");
        if (definitions.contains(path)) element.Fail("\"" + path + "\" is defined twice");
        definitions.emplace(path, std::move(element));
    }
    return definitions;
}

void TemplateLibrary::ReadAll() {
    std::map<std::string, std::string> folderOfPath;
    for (const AssetFiles::Entry& entry : AssetFiles::List("templates", ".xml")) {
        const std::string file = entry.file.string();
        // Cuts the relative part off the full name: "assets/templates/ui/menu.xml" with
        // "ui/menu.xml" leaves "assets/templates/", which tells the asset roots apart. The default
        // path is then "ui/menu".
        const std::string folder = file.substr(0, file.size() - entry.relative.string().size());
        const std::string defaultPath = std::filesystem::path(entry.relative).replace_extension().generic_string();
        try {
            for (auto& [path, definition] : ReadFile(tarvexo::ReadFile(entry.file), file, defaultPath)) {
                const auto [first, isNew] = folderOfPath.emplace(path, folder);
                // The same path twice under one folder is an error. Under another folder it is an
                // override, and the emplace below keeps the definition listed first.
                if (!isNew && first->second == folder)
                    definition.Fail("\"" + path + "\" is also in " + Find(path)->file);
                definitions_.emplace(path, std::move(definition));
            }
        } catch (const std::runtime_error& error) {
            Log::Error(error.what());
        }
    }
}

const TemplateNode* TemplateLibrary::Find(std::string_view path) const {
    const auto found = definitions_.find(path);
    return found == definitions_.end() ? nullptr : &found->second;
}

std::vector<std::string> TemplateLibrary::StandalonePaths() const {
    const auto needsValue = [](const TemplateNode& child) {
        return child.element == "param" && !child.Find("default");
    };
    std::vector<std::string> paths;
    for (const auto& [path, definition] : definitions_) {
        if (std::ranges::none_of(definition.children, needsValue)) paths.push_back(path);
    }
    return paths;
}

TemplateNode TemplateLibrary::Expand(const TemplateNode& definition) const {
    // The definition stands as its own user and gives no arguments, so a parameter without a
    // default fails here.
    TemplateNode object = Expander(*this).Expand(definition, {}, definition);
    // Nobody is left to supply content, so an open slot is taken out.
    FillSlot(object, {});
    return object;
}

}  // namespace tarvexo
