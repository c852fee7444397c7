/*
 * Builds live object trees, either from an expanded template or by copying another tree, and
 * finishes both kinds in the same way. The work takes two passes: the first makes the objects and
 * components, and the second sets fields and connects events, so that these may refer to anything
 * in the tree. Until Finish releases it, the tree belongs to a Draft, so an exception on the way
 * discards it. The TemplateOrigin of a component carries its node and wires from the build to
 * later clones.
 */
#include "runtime/engine/templates/object_builder.h"

#include <algorithm>

#include "runtime/engine/log.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/engine/templates/template_library.h"
#include "runtime/io/text.h"

namespace tarvexo {

// What a template gave a component beyond its field values, kept so that a clone gets the same.
struct TemplateOrigin {
    // The raw pointers lead into the field lists of the two component types, so those lists must
    // outlive the wire and stay where they are.
    struct Wire {
        const FieldList::Field* event = nullptr;
        Handle<Component> target;
        const FieldList::NamedOperation* operation = nullptr;

        void Connect(Component& source) const {
            if (target) event->connect(source, operation->bind(*target));
        }
    };

    // Points at one inner node but shares ownership of the whole template tree, so a component can
    // still be cloned after its Template is gone.
    std::shared_ptr<const TemplateNode> node;
    std::vector<Wire> wires;
};

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

// The names here must agree with kObjectAttributes in template_library.cpp; a name known only here
// would be refused on an include as a missing parameter.
void ReadObjectAttribute(SceneObject& object, std::string_view name, const std::string& text) {
    // The argument sets the type to parse and the value that ParseValue starts from.
    const auto parsed = [&text](auto value) {
        ParseValue(text, value);
        return value;
    };
    if (name == "name") {
        object.SetName(text);
    } else if (name == "position") {
        object.SetLocalPosition(parsed(Vec3(0.0f)));
    } else if (name == "scale") {
        object.SetLocalScale(parsed(Vec3(1.0f)));
    } else if (name == "rotation") {
        const auto aboutZ = ParseFloat(text);
        // A single number turns the object about z, so "90" gives the angles (0, 0, 90); anything
        // else is parsed as a vector.
        object.SetLocalAngles(aboutZ ? Vec3(0.0f, 0.0f, *aboutZ) : parsed(Vec3(0.0f)));
    } else if (name == "active") {
        object.SetActive(parsed(true));
    } else if (name == "tag") {
        object.SetTag(text);
    } else if (name == "layer" && SceneLayer::FromName(text) >= 0) {
        object.SetLayer(SceneLayer::FromName(text));
    } else {
        // A layer attribute with an unknown layer name also ends here, because the condition above
        // tests the value too.
        throw std::invalid_argument(name == "layer" ? "the layers are Default and UI"
                                                    : "an object has no such attribute");
    }
}

// "Close" on the source's object or the nearest ancestor that offers it, or "path:Close" starting from that object.
TemplateOrigin::Wire FindOperation(const Component& source, const FieldList::Field& event, std::string_view text) {
    // Without a colon, find gives npos and npos + 1 wraps to 0, so the whole text is the name.
    const std::size_t colon = text.find(':');
    const std::string_view name = text.substr(colon + 1);
    SceneObject* object = &source.Object();
    if (colon != std::string_view::npos) object = &field_detail::ResolveObject(*object, text.substr(0, colon));
    // The nearest object wins, and within one object the component attached first. The source
    // itself can match too.
    for (; object; object = object->Parent()) {
        for (int i = 0; i < object->ComponentCount(); ++i) {
            const auto& operations = FieldList::Of(object->ComponentAt(i).Type()).operations;
            const auto found = std::ranges::find(operations, name, &FieldList::NamedOperation::name);
            if (found != operations.end()) return {&event, object->ComponentAt(i), &*found};
        }
    }
    // The empty target tells ReadFields that nothing was found.
    return {};
}

// Turns an exception about one attribute into a template error that states the attribute's name
// and the node's file and line, so the readers may throw plain messages.
template <class Read>
void ReadAttributes(const TemplateNode& node, Read read) {
    for (const auto& [name, text] : node.attributes) {
        try {
            read(name, text);
        } catch (const std::exception& error) {
            node.Fail(name + ": " + error.what());
        }
    }
}

}  // namespace

// Reached only by trees that Finish never released: those made for Check, and those whose making
// threw.
void ObjectBuilder::Discard::operator()(SceneObject* object) const {
    object->TakeFromSiblings();
}

SceneObject& ObjectBuilder::Instantiate(const std::shared_ptr<const TemplateNode>& root, SceneObject* parent) {
    return Finish(Build(root), parent);
}

void ObjectBuilder::Check(const std::shared_ptr<const TemplateNode>& root) {
    // The returned Draft dies at the end of this statement and takes the tree with it. Finish is
    // not called, so no creation hook runs.
    Build(root);
}

ObjectBuilder::Draft ObjectBuilder::Build(const std::shared_ptr<const TemplateNode>& root) {
    // The tree gets its final parent only in Finish, so paths and events cannot reach the objects
    // above that parent during the build.
    Draft draft(&SceneObject::Make({}));
    BuildObject(*draft, root);
    // Fields wait until the whole tree exists, so an event can name a component that is written
    // further down.
    for (Component* component : draft->ComponentsOfSubtree(true)) {
        if (component->origin_) ReadFields(*component);
    }
    return draft;
}

void ObjectBuilder::BuildObject(SceneObject& object, const std::shared_ptr<const TemplateNode>& node) {
    // Comes before the attributes, so that an own layer attribute overrides the inherited one.
    if (object.Parent()) object.SetLayer(object.Parent()->Layer());
    ReadAttributes(*node,
                   [&](const std::string& name, const std::string& text) { ReadObjectAttribute(object, name, text); });
    for (const TemplateNode& child : node->children) {
        // Shares ownership of the whole tree while pointing at the child, so no node is copied.
        const std::shared_ptr<const TemplateNode> childNode(node, &child);
        if (child.element == kObjectElement) {
            BuildObject(SceneObject::Make({}, &object), childNode);
            continue;
        }
        const ComponentType* type = ComponentRegistry::Find(child.element);
        if (!type || !type->construct) child.Fail("unknown component <" + child.element + ">");
        object.Attach(type->construct(), *type).origin_ = std::make_shared<TemplateOrigin>(childNode);
    }
}

void ObjectBuilder::ReadFields(Component& component) {
    const TemplateNode& node = *component.origin_->node;
    const FieldList& fields = FieldList::Of(component.Type());
    ReadAttributes(node, [&](const std::string& name, const std::string& text) {
        const FieldList::Field* field = fields.Find(name);
        if (!field && name != "enabled") throw std::invalid_argument("<" + node.element + "> has no such attribute");
        // Reached for "enabled" only when the type has no field of that name; such a field would
        // come first.
        if (!field) return ParseValue(text, component.enabled_);
        if (field->read) return field->read(component, text);
        // A field without a read function is an event, and its text lists operations: "Close
        // Panel:Hide" makes two wires. Each is recorded so that CopyFields can connect it again.
        for (const std::string& operation : SplitWords(text)) {
            const TemplateOrigin::Wire wire = FindOperation(component, *field, operation);
            if (!wire.target) throw std::invalid_argument("no component here or above offers " + operation);
            wire.Connect(component);
            component.origin_->wires.push_back(wire);
        }
    });
    // Guesses come after the attributes and only for fields the node leaves out, so a written
    // value is not replaced.
    for (const FieldList::Field& field : fields.fields) {
        if (field.guess && !node.Find(field.name)) field.guess(component, field.name);
    }
    ReadContent(component);
}

void ObjectBuilder::ReadContent(Component& component) {
    const TemplateNode& node = *component.origin_->node;
    const auto& readContent = FieldList::Of(component.Type()).readContent;
    for (const TemplateNode& child : node.children) {
        if (!readContent)
            child.Fail("<" + node.element + "> takes no <" + child.element + ">; with a name it would be an object");
        try {
            readContent(component, child);
        } catch (const TemplateError&) {
            // This error already states its place; other exceptions get the position of the child
            // below.
            throw;
        } catch (const std::exception& error) {
            child.Fail(error.what());
        }
    }
}

SceneObject& ObjectBuilder::Clone(const SceneObject& original, SceneObject* parent) {
    Draft draft(&SceneObject::Make({}));
    Copies copies;
    CopyObject(original, *draft, copies);
    // A component whose type has no construct function was given no copy, so it is passed over
    // here.
    for (Component* component : original.ComponentsOfSubtree(true)) {
        const auto copy = copies.find(component);
        if (copy != copies.end()) CopyFields(*component, static_cast<Component&>(*copy->second), copies);
    }
    return Finish(std::move(draft), parent);
}

void ObjectBuilder::CopyObject(const SceneObject& from, SceneObject& to, Copies& copies) {
    // Every pair made in this pass goes into the map, which CopyFields needs complete before it
    // redirects references.
    copies[&from] = &to;
    to.name_ = from.name_;
    to.tag_ = from.tag_;
    to.layer_ = from.layer_;
    to.position_ = from.position_;
    to.scale_ = from.scale_;
    to.angles_ = from.angles_;
    to.SetActive(from.active_);
    for (const auto& component : from.components_) {
        const ComponentType& type = component->Type();
        if (type.construct) copies[component.get()] = &to.Attach(type.construct(), type);
    }
    for (const auto& child : from.children_) CopyObject(*child, SceneObject::Make({}, &to), copies);
}

void ObjectBuilder::CopyFields(Component& from, Component& to, const Copies& copies) {
    // A reference to something inside the copied tree moves to its copy, while one to anything
    // outside, or null, stays as it is.
    const CloneMap map = [&copies](Tracked* original) {
        const auto copy = copies.find(original);
        return copy == copies.end() ? original : copy->second;
    };
    to.enabled_ = from.enabled_;
    for (const FieldList::Field& field : FieldList::Of(from.Type()).fields) {
        if (field.copy) field.copy(from, to, map);
    }
    if (!from.origin_) return;
    // A copy rather than a shared origin, because the wires below are redirected and those of the
    // original must keep their targets.
    to.origin_ = std::make_shared<TemplateOrigin>(*from.origin_);
    for (TemplateOrigin::Wire& wire : to.origin_->wires) {
        wire.target = static_cast<Component*>(map(wire.target.Get()));
        wire.Connect(to);
    }
    // Content is read anew from the template node instead of being copied from the original
    // component.
    ReadContent(to);
}

SceneObject& ObjectBuilder::Finish(Draft draft, SceneObject* parent) {
    SceneObject& object = *draft.release();
    // Only the root gets the suffix, and it adds up: a clone of "Door(Clone)" is named
    // "Door(Clone)(Clone)".
    object.name_ += kCloneSuffix;
    object.SetParent(parent, false);

    // A component may rely on those beneath it being ready.
    std::vector<Component*> components;
    CollectChildrenFirst(object, components);
    // Keeps OnCreated from running twice on a component. The three loops below must stay apart: no
    // component is marked as created before the hooks of all have run, and none is refreshed
    // before all are marked.
    std::erase_if(components, [](const Component* component) { return component->created_; });
    for (Component* component : components) RunGuarded([component] { component->OnCreated(); });
    for (Component* component : components) component->created_ = true;
    for (Component* component : components) component->RefreshRunning();
    return object;
}

// Children come before the object's own components, so for a root with A and a child with B the
// order is B, A.
void ObjectBuilder::CollectChildrenFirst(const SceneObject& object, std::vector<Component*>& found) {
    for (const auto& child : object.children_) CollectChildrenFirst(*child, found);
    for (const auto& component : object.components_) found.push_back(component.get());
}

}  // namespace tarvexo
