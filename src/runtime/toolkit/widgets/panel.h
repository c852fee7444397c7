// A widget that owns others, and with them the page controllers and transitions of its component. Children are
// drawn in order, the last on top. It can clip and scroll them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/toolkit/page_controller.h"
#include "runtime/toolkit/transition.h"
#include "runtime/toolkit/widgets/widget.h"

namespace tarvexo {

class Scroller;

class Panel : public Widget {
public:
    Panel();
    ~Panel() override;

    template <typename T>
    Handle<T> AddChild(std::unique_ptr<T> child) {
        return AddChildAt(std::move(child), ChildCount());
    }
    template <typename T>
    Handle<T> AddChildAt(std::unique_ptr<T> child, int position) {
        const Handle<T> added(child.get());
        Adopt(std::move(child), position);
        return added;
    }
    // These take the child from the panel it is in, which may be this one. Its Position() stays the same number.
    // A group brings its members.
    void AddChild(Widget& child) { AddChildAt(child, ChildCount()); }
    void AddChildAt(Widget& child, int position);
    // Null when it is not a child of this panel.
    std::unique_ptr<Widget> RemoveChild(Widget& child);
    void DisposeChildren();

    // Positions count the children in drawing order, groups included; one out of range is pulled in.
    int ChildCount() const { return static_cast<int>(children_.size()); }
    std::vector<Handle<Widget>> Children() const;
    int GetChildIndex(const Widget& child) const;  // -1 for a stranger
    void SetChildIndex(Widget& child, int position) { AddChildAt(child, position); }

    // An empty handle when there is none or it is not a T. Names reach all that the component's own XML names.
    template <typename T = Widget>
    Handle<T> GetChild(std::string_view name) const {
        return Handle<T>(dynamic_cast<T*>(FindChild(name)));
    }
    // The child that states this index in the XML; when none does, and always in a list, the one at this position.
    template <typename T = Widget>
    Handle<T> GetChildAt(int index) const {
        return Handle<T>(dynamic_cast<T*>(FindChildAt(index)));
    }

    Handle<PageController> GetController(std::string_view name) const;
    Handle<PageController> GetControllerAt(int index) const;
    Handle<Transition> GetTransition(std::string_view name) const;
    Handle<Transition> GetTransitionAt(int index) const;

    // The text and the loader whose role is title or icon. Without one, setting does nothing.
    std::string Title() const;
    void SetTitle(std::string title);
    std::string Icon() const;
    void SetIcon(std::string url);

    // The URL of the component it was made from; empty for any other panel.
    const std::string& ItemUrl() const { return itemUrl_; }

    Vec2 ScrollPosition() const { return ScrollOffset(); }
    void ScrollTo(Vec2 position, bool animated = false);
    // When a drag, a fling, the wheel or an animated jump has come to rest.
    void OnScrollEnd(Action handler);

    void SetAttribute(std::string_view name, std::string_view value) override;

protected:
    friend class Layout;
    friend class Stage;
    friend class Widget;
    friend class WidgetInspector;
    friend class WidgetBuilder;

    // The component's children, controllers and transitions exist: a generated class fills its fields.
    virtual void BindFields() {}

    Widget* FindRole(Role role) const;
    virtual Widget* FindChildAt(int index) const;
    virtual void OnChildrenChanged() {}
    virtual void OnScrolled() {}
    virtual bool OnWheel(float notches);
    virtual void OnDragReleased(Vec2 /*travel*/) {}
    virtual bool ShowsScrollMark() const { return true; }
    void SetScrollAxes(bool horizontal, bool vertical);
    void SetContentSize(Vec2 size);

    Vec2 Measure(Vec2 room) override;
    void ArrangeContent() override;
    void PaintContent(Painter& painter) const override;
    Widget* HitContent(Vec2 point) override;
    bool CatchesTouches() const override { return Widget::CatchesTouches() || CanScroll(); }
    bool Animates() const override { return Widget::Animates() || scroller_ || !transitions_.empty(); }
    void Advance() override;
    void OnDisposed() override;
    Vec2 ScrollOffset() const override;

    Flow flow_;
    std::unique_ptr<Scroller> scroller_;  // null unless it scrolls

private:
    bool CanScroll() const;
    bool Clips() const { return clip_ || CanScroll(); }
    void Adopt(std::unique_ptr<Widget> child, int position);
    std::vector<Widget*> WithMembers(Widget& child) const;
    Widget* FindChild(std::string_view name) const;

    std::string itemUrl_;
    std::map<std::string, Handle<Widget>, std::less<>> named_;
    std::map<int, Handle<Widget>> indexed_;
    std::vector<std::unique_ptr<PageController>> controllers_;
    std::vector<std::unique_ptr<Transition>> transitions_;
    Event<> scrollEnded_;
    bool clip_ = false;
};

}  // namespace tarvexo
