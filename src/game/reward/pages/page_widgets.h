// What the reward layer's pages do with their widgets. A template may leave a widget out, so each of these does
// nothing for an empty handle.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/event/dispatchers.h"
#include "framework/core/event/subscriber.h"
#include "runtime/engine/canvas/canvas_button.h"
#include "runtime/engine/canvas/canvas_image.h"
#include "runtime/engine/canvas/canvas_scroll_view.h"
#include "runtime/engine/canvas/canvas_text.h"
#include "runtime/engine/templates/template.h"

namespace tarvexo {

// A component that hears messages for as long as it lives, whether its object is active or not.
class ListeningComponent : public Component, public Subscriber {
public:
    void OnDestroyed() override { StopListening(); }

protected:
    void ListenToScreens(MsgId id, UICtrlDispatcher::Listener listener);
};

void OnClick(const Handle<CanvasButton>& button, Action action);
void ShowText(const Handle<CanvasText>& label, std::string text);
void ShowKey(const Handle<CanvasText>& label, std::string_view key);
// Activates or deactivates the widget's object.
void SetShown(const Handle<Component>& widget, bool shown);
// False, with the image unchanged, when there is no such picture.
bool ShowSprite(const Handle<CanvasImage>& image, std::string_view path);

// The list is empty at once.
void ClearRows(const Handle<CanvasScrollView>& list);
SceneObject* AddRowObject(const Handle<CanvasScrollView>& list, const TemplatePtr& row);
// Null when no row was made or it lacks the component.
template <class Row>
Row* AddRow(const Handle<CanvasScrollView>& list, const TemplatePtr& row) {
    const SceneObject* object = AddRowObject(list, row);
    return object ? object->GetComponent<Row>() : nullptr;
}

void LogUnusableList(const Payload& payload, std::string_view what, bool emptyIsError);
// The payload's list. Null, with "<what> msg is null" or "<what> msg is empty" logged, when it has no items.
template <class List>
const List* ListIn(const Payload& payload, std::string_view what, bool emptyIsError) {
    const List* list = payload.As<List>();
    if (list && !list->empty()) return list;
    LogUnusableList(payload, what, emptyIsError);
    return nullptr;
}

void ShowHostToast(std::string_view text);

}  // namespace tarvexo
