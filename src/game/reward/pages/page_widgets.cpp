/*
 * Wraps the widget calls of the reward pages so that they tolerate missing widgets, and reports
 * lists that cannot be shown. Pages clear a list, take its items from a payload and add one row
 * for each.
 */
#include "game/reward/pages/page_widgets.h"

#include <utility>

#include "framework/platform/channel/channel.h"
#include "game/reward/core/zq_language.h"
#include "game/reward/core/zq_log.h"
#include "runtime/engine/resources/resources.h"

namespace tarvexo {

void ListeningComponent::ListenToScreens(MsgId id, UICtrlDispatcher::Listener listener) {
    Listen(UICtrlDispatcher::Instance(), id, std::move(listener));
}

void OnClick(const Handle<CanvasButton>& button, Action action) {
    if (button) button->onClick.Add(std::move(action));
}

void ShowText(const Handle<CanvasText>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void ShowKey(const Handle<CanvasText>& label, std::string_view key) {
    if (label) ZqLanguageTools::Translate(*label, key);
}

void SetShown(const Handle<Component>& widget, bool shown) {
    if (widget) widget->Object().SetActive(shown);
}

// With no image, nothing is loaded and the result is false.
bool ShowSprite(const Handle<CanvasImage>& image, std::string_view path) {
    const auto sprite = image ? Resources::Load<SpriteAsset>(path) : nullptr;
    if (sprite) image->SetSprite(sprite);
    return sprite != nullptr;
}

void ClearRows(const Handle<CanvasScrollView>& list) {
    if (!list || !list->content) return;
    list->content->DestroyChildren();
    // Detaching is what empties the list at once, so rows added straight afterwards stand alone in
    // it.
    list->content->DetachChildren();
}

SceneObject* AddRowObject(const Handle<CanvasScrollView>& list, const TemplatePtr& row) {
    return list && list->content && row ? &row->Instantiate(list->content.Get()) : nullptr;
}

// A missing payload is an error in any case; emptyIsError decides only about one that has a value.
// A payload of another type is reported as empty too, because only HasValue is asked.
void LogUnusableList(const Payload& payload, std::string_view what, bool emptyIsError) {
    const std::string message = std::string(what) + (payload.HasValue() ? " msg is empty" : " msg is null");
    if (emptyIsError || !payload.HasValue()) {
        ZqLog::LogError(message);
    } else {
        ZqLog::Log(message);
    }
}

void ShowHostToast(std::string_view text) {
    Channel::Current().toast(std::string(text));
}

}  // namespace tarvexo
