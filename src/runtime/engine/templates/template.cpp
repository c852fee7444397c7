/*
 * Joins the asset system to the template code: Resources finds a template, TemplateLibrary parses
 * and expands it, and ObjectBuilder makes objects from it. The expanded tree is shared and const,
 * so one Template can be instantiated many times, and components may hold on to its nodes.
 */
#include "runtime/engine/templates/template.h"

#include "runtime/engine/resources/resources.h"
#include "runtime/engine/templates/object_builder.h"
#include "runtime/engine/templates/template_library.h"

namespace tarvexo {

Template::Template(std::string path, std::shared_ptr<const TemplateNode> root)
    : Asset(std::move(path)), root_(std::move(root)) {}

std::shared_ptr<Template> Template::Require(std::string_view path) {
    const AssetPtr asset = Resources::LoadOrThrow(path, kKind);
    if (!asset) throw TemplateError("there is no template \"" + std::string(path) + "\"");
    return std::static_pointer_cast<Template>(asset);
}

std::shared_ptr<Template> Template::FromXml(std::string_view xml, const std::string& fileName) {
    // The file name without its extension serves as the path when the element states none, so
    // "inline.xml" gives "inline".
    const auto definitions = TemplateLibrary::ReadFile(xml, fileName, fileName.substr(0, fileName.rfind('.')));
    if (definitions.size() != 1) throw TemplateError(fileName + ": expected exactly one template");
    const auto& [path, definition] = *definitions.begin();
    return std::make_shared<Template>(path, std::make_shared<TemplateNode>(TemplateLibrary::Get().Expand(definition)));
}

std::vector<std::string> Template::AllPaths() {
    return TemplateLibrary::Get().StandalonePaths();
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return ObjectBuilder::Instantiate(root_, parent);
}

void Template::Check() const {
    ObjectBuilder::Check(root_);
}

}  // namespace tarvexo
