/*
 * Turns the description of a UI package into the text of a C++ header and source. WriteBinderCode
 * gathers the components and the other packages that they refer to, then joins a class definition
 * and the member definitions of each component. Both of these take their fields from FieldsOf and
 * their identifiers from CppName, so what the header declares is what the source assigns.
 * Components, fields and included packages come out sorted by name.
 */
#include "binder/binder_code.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

#include "runtime/toolkit/format/schema.h"

namespace tarvexo {
namespace {

// Words that a layout might well use as a name, but C++ or the base classes may not.
const std::set<std::string_view> kReserved = {
    "auto",   "bool",     "break",  "case",  "catch",  "char",    "class",  "const", "continue", "data",   "default",
    "delete", "do",       "double", "else",  "export", "false",   "float",  "for",   "friend",   "goto",   "if",
    "int",    "long",     "new",    "not",   "or",     "private", "public", "short", "register", "return", "static",
    "switch", "template", "this",   "throw", "true",   "try",     "union",  "using", "void",     "while",  "URL"};

// "default" becomes "default_". This changes the identifier alone: the strings in the generated
// code keep the layout's own name, by which things are looked up at run time.
std::string CppName(const std::string& name) {
    return kReserved.contains(name) ? name + "_" : name;
}

// The controller "cont_showStatus" and its page "grey" give "Showstatus_grey".
std::string PageConstant(std::string_view controller, const std::string& page) {
    constexpr std::string_view kPrefix = "cont_";
    // The prefix is dropped only when something follows it, so a controller called just "cont_"
    // still gives a name.
    if (controller.starts_with(kPrefix) && controller.size() > kPrefix.size()) controller.remove_prefix(kPrefix.size());
    std::string name;
    for (const unsigned char c : controller)
        name += static_cast<char>(name.empty() ? std::toupper(c) : std::tolower(c));
    name += '_';
    // A page "top left" ends as "top_left". The unsigned char matters, because std::isalnum is
    // undefined for negative values.
    for (const unsigned char c : page) name += std::isalnum(c) ? static_cast<char>(c) : '_';
    return name;
}

// An instance of a component has that component's generated class, in the namespace of its
// package; other widgets have the toolkit's class for their kind. The leading "::" keeps a name
// inside the package's namespace from being found first.
std::string ClassOf(const WidgetDesc& widget) {
    if (!widget.instanceOf) return fmt::format("::tarvexo::{}", WidgetClassName(widget.kind));
    return fmt::format("::tarvexo::{}::{}", widget.instanceOf->package, CppName(widget.instanceOf->name));
}

// Walks the whole widget tree and gathers items referred to in two ways: by being an instance of
// one, or by an "item" attribute that holds an item's URL. An attribute that does not parse as
// such a URL is passed over.
void CollectUsed(const WidgetDesc& widget, std::set<ItemName>& used) {
    if (widget.instanceOf) used.insert(*widget.instanceOf);
    if (const auto item = widget.attributes.find("item"); item != widget.attributes.end()) {
        if (const auto name = ItemName::FromUrl(item->second)) used.insert(*name);
    }
    for (const WidgetDesc& child : widget.children) CollectUsed(child, used);
}

// One member of a generated class. The name is still the layout's, since the getter needs it
// unchanged; CppName is applied where the identifier is written.
struct Field {
    std::string name;
    std::string type;
    std::string getter;
};

// Sorted, so that moving a child about in the XML changes nothing here.
std::vector<Field> FieldsOf(const WidgetDesc& component) {
    std::vector<Field> fields;
    for (const ControllerDesc& controller : component.controllers) {
        fields.push_back({controller.name, "::tarvexo::PageController", "GetController"});
    }
    for (const TransitionDesc& transition : component.transitions) {
        fields.push_back({transition.name, "::tarvexo::Transition", "GetTransition"});
    }
    for (const WidgetDesc* child : NamedChildren(component)) {
        // An instance of "Badge" from the package "Common" gives the type
        // "::tarvexo::Common::Badge" and the getter "GetChild<::tarvexo::Common::Badge>".
        fields.push_back({child->name, ClassOf(*child), fmt::format("GetChild<{}>", ClassOf(*child))});
    }
    std::ranges::sort(fields, {}, &Field::name);
    return fields;
}

std::string ClassDefinition(const std::string& package, const ItemDesc& item) {
    const std::string name = CppName(item.name);
    // Doubled braces are fmt's way to write one. {0} is the C++ name, while {4} is the item's own,
    // which may differ from it by the underscore.
    std::string text = fmt::format(R"(class {0} : public ::tarvexo::{1} {{
public:
    static constexpr const char* URL = "{2}";
    static constexpr const char* kPackage = "{3}";
    static constexpr const char* kComponent = "{4}";
    static std::unique_ptr<::tarvexo::{3}::{0}> CreateInstance();
    {0}();
    ~{0}() override;
)",
                                   name, WidgetClassName(item.component->kind), item.url, package, item.name);
    for (const ControllerDesc& controller : item.component->controllers) {
        // The value is the page's position: pages "up" and "down" of "cont_button" give Button_up
        // = 0 and Button_down = 1. Reordering pages in the XML therefore changes the constants.
        for (size_t page = 0; page < controller.pages.size(); ++page) {
            text += fmt::format("    static constexpr int {} = {};\n",
                                PageConstant(controller.name, controller.pages[page]), page);
        }
    }
    for (const Field& field : FieldsOf(*item.component)) {
        text += fmt::format("    Handle<{}> {};\n", field.type, CppName(field.name));
    }
    return text + "\nprotected:\n    void BindFields() override;\n};\n\n";
}

std::string MemberDefinitions(const std::string& package, const ItemDesc& item) {
    const std::string name = CppName(item.name);
    std::string text = fmt::format("{0}::{0}() = default;\n{0}::~{0}() = default;\nvoid {0}::BindFields() {{\n", name);
    for (const Field& field : FieldsOf(*item.component)) {
        // A controller called "data" gives the line data_ = GetController("data");
        text += fmt::format("    {} = {}(\"{}\");\n", CppName(field.name), field.getter, field.name);
    }
    // The generated CreateInstance binds before it creates, so that the classes are registered by
    // the time the package has to make one of them.
    return text + fmt::format(R"(}}
std::unique_ptr<{0}> {0}::CreateInstance() {{
    {1}Binder::BindAll();
    return UiPackage::CreateAs<::tarvexo::{1}::{0}>("{1}", "{2}");
}}

)",
                              name, package, item.name);
}

}  // namespace

BinderCode WriteBinderCode(const PackageDesc& package) {
    std::vector<const ItemDesc*> components;
    std::set<ItemName> used;
    for (const ItemDesc& item : package.items) {
        // Items that are not components get no class, and nothing is gathered from them.
        if (!item.component) continue;
        components.push_back(&item);
        CollectUsed(*item.component, used);
    }
    std::ranges::sort(components, {}, &ItemDesc::name);
    std::set<std::string> otherPackages;
    for (const ItemName& item : used) otherPackages.insert(item.package);
    // Components often refer to others of their own package. Left in, that name would make the
    // header include itself and BindAll call itself without end.
    otherPackages.erase(package.name);

    const std::string notice = fmt::format("// Generated from {}.xml. Edit that file, not this one.\n", package.name);
    const std::string opening = fmt::format("\nnamespace tarvexo::{} {{\n\n", package.name);
    const std::string closing = fmt::format("}}  // namespace tarvexo::{}\n", package.name);

    std::string header = notice + "#pragma once\n\n#include \"runtime/toolkit/widgets.h\"\n";
    for (const std::string& other : otherPackages) header += fmt::format("#include \"ui/{}.h\"\n", other);
    header += opening;
    // All classes are declared before the first is defined, because a field may name a class that
    // sorts later.
    for (const ItemDesc* item : components) header += fmt::format("class {};\n", CppName(item->name));
    header += "\n";
    for (const ItemDesc* item : components) header += ClassDefinition(package.name, *item);
    header += fmt::format("struct {}Binder {{\n    static void BindAll();\n}};\n\n", package.name);

    std::string source = notice + fmt::format("#include \"ui/{}.h\"\n", package.name) + opening;
    source += fmt::format("void {}Binder::BindAll() {{\n", package.name);
    // A component may contain components of these packages, so their classes are registered along
    // with its own.
    for (const std::string& other : otherPackages)
        source += fmt::format("    ::tarvexo::{0}::{0}Binder::BindAll();\n", other);
    for (const ItemDesc* item : components)
        source += fmt::format("    UiPackage::RegisterClass<{}>();\n", CppName(item->name));
    source += "}\n\n";
    for (const ItemDesc* item : components) source += MemberDefinitions(package.name, *item);
    return {header + closing, source + closing};
}

}  // namespace tarvexo
