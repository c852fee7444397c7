/*
 * Owns child widgets and provides lookup, layout, scrolling and clipping for them. Children enter
 * through Adopt and leave through RemoveChild, which keep them sorted by sortingOrder_, report the
 * change to OnChildrenChanged and ask for a new layout when the flow is affected. Arranging passes
 * the content size to the optional scroller, whose rounded offset then shifts both painting and
 * hit testing. Advance drives the transitions and the scroller and tells subclasses through
 * OnScrolled when the view moves.
 */
#include "runtime/toolkit/widgets/panel.h"

#include <algorithm>

#include "runtime/engine/draw/scroller.h"
#include "runtime/engine/time.h"
#include "runtime/toolkit/attribute_values.h"
#include "runtime/toolkit/format/values.h"
#include "runtime/toolkit/layout.h"
#include "runtime/toolkit/widgets/label.h"
#include "runtime/toolkit/widgets/loader.h"

namespace tarvexo {
namespace {

// Returns the first match or null; the items stay owned by the vector.
template <typename T, typename Key, typename Projection>
T* FindBy(const std::vector<std::unique_ptr<T>>& items, const Key& key, Projection projection) {
    const auto found = std::ranges::find(items, key, projection);
    return found == items.end() ? nullptr : found->get();
}

}  // namespace

Panel::Panel() = default;
Panel::~Panel() = default;

void Panel::Adopt(std::unique_ptr<Widget> child, int position) {
    if (!child) throw std::invalid_argument("Panel::AddChild: no widget");
    const auto order = [](const auto& widget) { return widget->sortingOrder_; };
    // children_ must be sorted for this search. The wanted position is then limited to the
    // children of equal order: with orders 0, 0, 0, 5, a new child of order 0 asked for at 4 goes
    // in at 3, before the 5.
    const auto peers = std::ranges::equal_range(children_, child->sortingOrder_, {}, order);
    const auto place =
        std::clamp(children_.begin() + std::clamp(position, 0, ChildCount()), peers.begin(), peers.end());

    child->owner_ = this;
    // The slot is taken from the corner just on the first entry into this panel's layout. A child
    // that was lifted out and comes back keeps the slot it had.
    if (flow_.kind != Flow::Kind::Free && child->layoutHome_ != this) {
        child->layoutHome_ = this;
        child->slot_ = child->corner_;
    }
    // Asked before the move, which leaves child null, and after owner_ has been set.
    const bool joinsFlow = Layout::IsInFlow(*child);
    children_.insert(place, std::move(child));
    OnChildrenChanged();
    if (joinsFlow) Relayout();
}

void Panel::AddChildAt(Widget& child, int position) {
    if (child.disposed_) return;
    const Handle<Panel> parent = child.Parent();
    if (!parent) throw std::invalid_argument("Panel::AddChild: '" + child.Name() + "' is in no panel; pass its owner");
    // Walks up through the owners, since putting a widget into its own descendant would make a
    // cycle of ownership.
    for (const Widget* outer = this; outer; outer = outer->owner_) {
        if (outer == &child)
            throw std::invalid_argument("Panel::AddChild: '" + child.Name() + "' would contain itself");
    }
    std::vector<std::unique_ptr<Widget>> moving;
    {
        // Both panels are held so that a group with many members doesn't cause a layout for every
        // step. They may be the same panel, when a child is just moved to another place.
        const Layout::Hold source(*parent);
        const Layout::Hold destination(*this);
        for (Widget* member : parent->WithMembers(child)) moving.push_back(parent->RemoveChild(*member));
        // Clamped after the removal, because a move within one panel has shortened the list by
        // now.
        position = std::clamp(position, 0, ChildCount());
        for (auto& widget : moving) Adopt(std::move(widget), position++);
    }
    for (Panel* panel : {parent.Get(), this}) {
        if (panel->needsArranging_) panel->Relayout();
    }
}

// The child comes first, followed by its members with theirs, so nested groups move as a whole and
// keep their order.
std::vector<Widget*> Panel::WithMembers(Widget& child) const {
    std::vector<Widget*> family{&child};
    for (const auto& sibling : children_) {
        if (sibling->OwnGroup() == &child) std::ranges::copy(WithMembers(*sibling), std::back_inserter(family));
    }
    return family;
}

// The rest of its group stays where it is, so that a member which is only lifted for a while finds its place again.
std::unique_ptr<Widget> Panel::RemoveChild(Widget& child) {
    const int position = GetChildIndex(child);
    if (position < 0) return nullptr;
    // Decided while the child still has its owner and its place among the children.
    const bool leavesFlow = !child.OwnGroup() && Layout::IsInFlow(child);
    std::unique_ptr<Widget> removed = std::move(children_[position]);
    children_.erase(children_.begin() + position);
    removed->owner_ = nullptr;
    OnChildrenChanged();
    if (leavesFlow) Relayout();
    return removed;
}

void Panel::DisposeChildren() {
    {
        const Layout::Hold hold(*this);
        // Goes through a copy made of handles, so children_ may change while the children are
        // being disposed.
        for (const Handle<Widget>& child : Children()) child->Dispose();
    }
    Relayout();
}

std::vector<Handle<Widget>> Panel::Children() const {
    std::vector<Handle<Widget>> children;
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

int Panel::GetChildIndex(const Widget& child) const {
    const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Widget>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

Widget* Panel::FindChild(std::string_view name) const {
    // A registered name comes first, and may lead to a widget that isn't a direct child. If its
    // handle has become empty, the search goes on among the children.
    if (const auto named = named_.find(name); named != named_.end() && named->second) return named->second.Get();
    return name.empty() ? nullptr : FindBy(children_, name, &Widget::name_);
}

Widget* Panel::FindChildAt(int index) const {
    // A stated index is final: if its widget is gone the result is null, not the child that
    // happens to be at that position.
    if (const auto stated = indexed_.find(index); stated != indexed_.end()) return stated->second.Get();
    return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

// One of the panel's own comes before one inside a group, which may belong to a pill or a ribbon.
Widget* Panel::FindRole(Role role) const {
    Widget* grouped = nullptr;
    for (const auto& child : children_) {
        if (child->role_ != role) continue;
        if (!child->OwnGroup()) return child.get();
        if (!grouped) grouped = child.get();
    }
    return grouped;
}

Handle<PageController> Panel::GetController(std::string_view name) const {
    return FindBy(controllers_, name, &PageController::Name);
}

Handle<PageController> Panel::GetControllerAt(int index) const {
    return FindBy(controllers_, index, &PageController::Index);
}

Handle<Transition> Panel::GetTransition(std::string_view name) const {
    return FindBy(transitions_, name, &Transition::Name);
}

Handle<Transition> Panel::GetTransitionAt(int index) const {
    return FindBy(transitions_, index, &Transition::Index);
}

std::string Panel::Title() const {
    // The cast also yields null when no child has the role, so a missing title and one that is no
    // label both read as empty.
    const auto* label = dynamic_cast<Label*>(FindRole(Role::Title));
    return label ? label->Text() : std::string();
}

void Panel::SetTitle(std::string title) {
    if (auto* label = dynamic_cast<Label*>(FindRole(Role::Title))) label->SetText(std::move(title));
}

std::string Panel::Icon() const {
    const auto* loader = dynamic_cast<Loader*>(FindRole(Role::Icon));
    return loader ? loader->Url() : std::string();
}

void Panel::SetIcon(std::string url) {
    if (auto* loader = dynamic_cast<Loader*>(FindRole(Role::Icon))) loader->SetUrl(std::move(url));
}

void Panel::ScrollTo(Vec2 position, bool animated) {
    if (!scroller_) return;
    scroller_->ScrollTo(position, animated);
    OnScrolled();
}

void Panel::OnScrollEnd(Action handler) {
    if (!scrollEnded_.Contains(handler)) scrollEnded_.Add(std::move(handler));
}

bool Panel::OnWheel(float notches) {
    return scroller_->Wheel(notches);
}

void Panel::SetScrollAxes(bool horizontal, bool vertical) {
    // A new scroller is made on every call, which drops the previous offset and extent. With
    // neither axis there is none, and the scrolling methods that test for it do nothing.
    scroller_ = horizontal || vertical ? std::make_unique<Scroller>() : nullptr;
    if (scroller_) {
        scroller_->horizontal = horizontal;
        scroller_->vertical = vertical;
    }
}

void Panel::SetContentSize(Vec2 size) {
    if (!scroller_) return;
    // An axis that doesn't scroll reports no content, however far the children reach.
    scroller_->SetExtent(size_, {scroller_->horizontal ? size.x : 0, scroller_->vertical ? size.y : 0});
}

bool Panel::CanScroll() const {
    return scroller_ && scroller_->MaxOffset() != Vec2(0, 0);
}

Vec2 Panel::ScrollOffset() const {
    // Whole units, so that drawing, hit testing and the choice of items agree on one offset.
    return scroller_ ? glm::round(scroller_->Offset()) : Vec2(0, 0);
}

void Panel::SetAttribute(std::string_view name, std::string_view value) {
    if (flow_.SetAttribute(name, value)) {
        Relayout();
    } else if (name == "clip") {
        clip_ = ui_values::Flag(value);
    } else if (name == "scroll") {
        SetScrollAxes(value == "horizontal", value == "vertical");
        Relayout();
    } else if (name == "title") {
        SetTitle(std::string(value));
    } else if (name == "icon") {
        SetIcon(std::string(value));
    } else if (name == "page") {
        const auto page = ui_values::ReadCondition(value);
        if (const auto controller = page ? GetController(page->controller) : nullptr) {
            // Selects the first page that the condition lists, or -1 when the controller has no
            // such page. An unknown controller is ignored.
            controller->SetSelectedIndex(ui_values::FindPage(controller->Pages(), page->pages.front()).value_or(-1));
        }
    } else {
        Widget::SetAttribute(name, value);
    }
}

Vec2 Panel::Measure(Vec2 room) {
    const Vec2 size = Layout(*this).Measure(room);
    if (!scroller_) return size;
    // Content of 300 by 900 in a room of 400 by 600 measures 300 by 600 when it scrolls
    // vertically; without a scroller it keeps its full size.
    return {scroller_->horizontal ? std::min(size.x, room.x) : size.x,
            scroller_->vertical ? std::min(size.y, room.y) : size.y};
}

void Panel::ArrangeContent() {
    SetContentSize(Layout(*this).Arrange());
}

void Panel::PaintContent(Painter& painter) const {
    if (!Clips()) return Widget::PaintContent(painter);
    painter.Clip(Box());
    {
        // The scope ends before the scroll mark is painted, so the mark stays in place while the
        // content moves.
        const Painter::Scope scope(painter);
        painter.Translate(-ScrollOffset());
        Widget::PaintContent(painter);
    }
    if (scroller_ && ShowsScrollMark()) scroller_->PaintIndicator(painter, Box());
}

Widget* Panel::HitContent(Vec2 point) {
    if (Clips() && !Box().Contains(point)) return nullptr;
    // The reverse of the shift in PaintContent: at an offset of 120, a click at 30 meets what lies
    // at 150 in the content.
    return Widget::HitContent(point + ScrollOffset());
}

void Panel::Advance() {
    Widget::Advance();
    // A transition may destroy this panel as it advances, so the handle is tested before any
    // member is touched again. The index also allows transitions_ to grow in the loop.
    const Handle<Panel> self(this);
    for (size_t i = 0; self && i < transitions_.size(); ++i) transitions_[i]->Advance(Time::Delta());
    if (!self || disposed_ || !scroller_) return;
    // Scrolling runs on unscaled time, so a changed game speed affects the transitions but not
    // this.
    const bool rested = scroller_->Advance(Time::UnscaledDelta());
    // Includes the step on which the scroller came to rest, so the items match the final offset
    // before the handlers below are called.
    if (rested || scroller_->IsMoving() || scroller_->IsDragging()) OnScrolled();
    if (rested) scrollEnded_();
}

void Panel::OnDisposed() {
    Widget::OnDisposed();
    for (const auto& transition : transitions_) transition->playing_ = false;
}

}  // namespace tarvexo
