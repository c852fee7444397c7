// A description of a scene-object tree, read from assets/templates (see docs/templates.md).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/resources/asset.h"
#include "runtime/engine/scene/scene_object.h"

namespace tarvexo {

struct TemplateNode;

class Template final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Template;

    Template(std::string path, std::shared_ptr<const TemplateNode> root);
    // Throws TemplateError when it is missing or broken. Resources::Load<Template> gives null instead.
    static std::shared_ptr<Template> Require(std::string_view path);
    // From the text of one <template> element; it may include the installed ones.
    static std::shared_ptr<Template> FromXml(std::string_view xml, const std::string& fileName = "inline.xml");
    // Every installed template that can stand alone, that is, has no parameter without a default.
    static std::vector<std::string> AllPaths();

    AssetKind Kind() const override { return kKind; }
    const TemplateNode& Root() const { return *root_; }

    // A new tree named with "(Clone)", placed as written relative to `parent`. Creation hooks run when all of it
    // stands. Throws TemplateError, leaving nothing behind.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    // Throws what Instantiate would, but runs no hook and leaves no object.
    void Check() const;

private:
    std::shared_ptr<const TemplateNode> root_;
};

using TemplatePtr = std::shared_ptr<Template>;

inline SceneObject& Instantiate(std::string_view templatePath, SceneObject* parent = nullptr) {
    return Template::Require(templatePath)->Instantiate(parent);
}

}  // namespace tarvexo
