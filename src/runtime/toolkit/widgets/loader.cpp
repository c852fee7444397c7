/*
 * Shows either a graphic or one whole component, chosen by URL. Setting "src" first clears the old
 * content and then loads the new, so there is at most one child; SetTexture bypasses the URL.
 */
#include "runtime/toolkit/widgets/loader.h"

#include "runtime/engine/log.h"
#include "runtime/toolkit/attribute_values.h"
#include "runtime/toolkit/format/description.h"
#include "runtime/toolkit/ui_package.h"

namespace tarvexo {

void Loader::SetUrl(std::string url) {
    try {
        SetAttribute("src", url);
    } catch (const std::runtime_error& error) {
        // Through SetAttribute directly, the error reaches the caller.
        Log::Error("Loader '" + Name() + "': " + error.what());
    }
}

void Loader::SetTexture(PictureRef picture) {
    Clear();
    url_.clear();
    SetContent(std::move(picture));
}

void Loader::SetAttribute(std::string_view name, std::string_view value) {
    if (name != "src") return Image::SetAttribute(name, value);
    // An empty value always goes on, because a picture from SetTexture is shown with an empty
    // url_.
    if (!value.empty() && value == url_) return;
    url_ = value;
    Clear();
    Load();
}

void Loader::Clear() {
    // children_ is emptied before Dispose runs, so nothing called from there finds the old
    // component.
    for (auto& component : std::exchange(children_, {})) {
        component->owner_ = nullptr;
        component->Dispose();
        KeepUntilEndOfFrame(std::shared_ptr<Widget>(std::move(component)));
    }
    SetContent({});
}

void Loader::Load() {
    const auto item = UiPackage::FindItem(url_);
    if (!item || !item->component) return SetContent(ui_values::GraphicOf(url_));
    children_.push_back(UiPackage::CreateObjectFromUrl(url_));
    children_.back()->owner_ = this;
    Relayout();
}

Vec2 Loader::Measure(Vec2 room) {
    return children_.empty() ? Image::Measure(room) : children_.front()->Size();
}

void Loader::ArrangeContent() {
    for (const auto& component : children_) {
        const Vec2 native = glm::max(component->Size(), 1.0f);
        component->SetPivot({0.5f, 0.5f});
        // A 200 by 50 component in a 100 by 100 loader is scaled by 0.5. The middle pivot keeps it
        // centred, as its position is computed from the unscaled size.
        component->SetScale(std::min(Width() / native.x, Height() / native.y));
        component->SetPosition((Size() - component->Size()) / 2.0f);
    }
}

}  // namespace tarvexo
