/*
 * Fills a panel with item widgets taken from a pool and hands them to a renderer. A plain list has
 * a child for every item, and Panel lays them out; a virtual list computes item positions from one
 * measured size and keeps children just for the range in view. In both, child 0 shows item
 * firstItem_, which stays 0 in a plain list. Scrolling, arranging and a new count lead a virtual
 * list to ShowItemsInView, which recycles, renders and places the children.
 */
#include "runtime/toolkit/widgets/list.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine/draw/scroller.h"
#include "runtime/toolkit/attribute_values.h"
#include "runtime/toolkit/format/description.h"
#include "runtime/toolkit/layout.h"
#include "runtime/toolkit/ui_package.h"

namespace tarvexo {
namespace {

// How far a snapping list must be dragged, as a part of an item, to turn to the next.
constexpr float kSnapThreshold = 0.15f;

}  // namespace

List::List() {
    flow_.kind = Flow::Kind::Column;
    flow_.align = {0.5f, 0};
    SetScrollAxes(false, true);
}

void List::SetVirtual() {
    if (virtual_) return;
    // The count is read and the children are pooled before virtual_ is set; afterwards
    // ReturnItemsToPool would set the item count to 0 instead.
    virtualCount_ = ChildCount();
    ReturnItemsToPool();
    virtual_ = true;
    Relayout();
}

void List::SetItemCount(int count) {
    count = std::max(0, count);
    if (virtual_) {
        virtualCount_ = count;
        ShowItemsInView(true);
    } else {
        const Layout::Hold hold(*this);
        while (ChildCount() > count) ReturnItemToPool(ChildCount() - 1);
        // RenderItem appends when the index equals the child count. The second condition ends the
        // loop if a renderer has removed children, since the index would then lie beyond that
        // place.
        for (int index = 0; index < count && index <= ChildCount(); ++index) RenderItem(index);
    }
    Relayout();
}

std::string List::UrlOfItem(int index) const {
    return provider_ ? provider_(index) : std::string();
}

// The item may lie one past the children; one of the wrong component is exchanged.
void List::RenderItem(int index) {
    const int position = index - firstItem_;
    const std::string url = UrlOfItem(index);
    if (position < ChildCount() && provider_) {
        const auto wanted = UiPackage::FindItem(url.empty() ? defaultItem_ : url);
        const auto present = GetChildAt<Panel>(position);
        // Without a provider this check is skipped, and a present child is reused whatever its
        // component.
        if (!wanted || !present || present->ItemUrl() != wanted->url) {
            ReturnItemToPool(position);
            InsertPooled(url, position);
        }
    } else if (position == ChildCount()) {
        InsertPooled(url, position);
    }
    renderer_(index, *children_[position]);
}

Widget& List::InsertPooled(const std::string& url, int position) {
    const std::string& wanted = url.empty() ? defaultItem_ : url;
    const auto item = UiPackage::FindItem(wanted);
    if (!item) throw PackageError("List '" + Name() + "'", "there is no item '" + wanted + "'");
    // Matches on the component's URL, so one pool can serve a list with several kinds of item.
    // Widgets disposed while they lay in the pool are passed over.
    const auto pooled = std::ranges::find_if(pool_, [&item](const auto& widget) {
        const auto* panel = dynamic_cast<Panel*>(widget.get());
        return panel && !panel->IsDisposed() && panel->ItemUrl() == item->url;
    });
    std::unique_ptr<Widget> widget;
    if (pooled == pool_.end()) {
        widget = UiPackage::CreateObjectFromUrl(wanted);
        widget->SetName({});
    } else {
        widget = std::move(*pooled);
        pool_.erase(pooled);
        // An earlier renderer may have hidden the widget. Other state set on it survives
        // recycling, so a renderer must set whatever differs between items.
        widget->visible_ = true;
    }
    widget->room_ = glm::max(Size() - flow_.padding.Total(), 0.0f);
    return *AddChildAt(std::move(widget), position);
}

void List::ReturnItemToPool(int position) {
    if (position >= 0 && position < ChildCount()) pool_.push_back(RemoveChild(*children_[position]));
}

void List::ReturnItemsToPool() {
    // A virtual list has to drop its count as well, or the next layout would bring the items back.
    if (virtual_) return SetItemCount(0);
    {
        const Layout::Hold hold(*this);
        while (ChildCount() > 0) ReturnItemToPool(0);
    }
    Relayout();
}

int List::IndexOfItem(const Widget& item) const {
    const int position = GetChildIndex(item);
    return position < 0 ? -1 : firstItem_ + position;
}

// A handler that is already registered isn't added twice. The call below makes the present
// children clickable; later ones are handled as they are added.
void List::OnClickItem(ItemRenderer handler) {
    if (!itemClicked_.Contains(handler)) itemClicked_.Add(std::move(handler));
    OnChildrenChanged();
}

// Runs after every insertion and removal, so it must stay harmless when repeated on the same
// children.
void List::OnChildrenChanged() {
    const bool clickable = static_cast<bool>(itemClicked_);
    for (const auto& child : children_) {
        if (!child->OwnGroup()) child->placement_.collapses = true;
        if (clickable) child->SetOpaque(true);
    }
}

void List::FitToItems() {
    const Vec2 content = virtual_ ? VirtualContentSize(Size()) : Layout(*this).Measure(Size());
    MainAxis() == 0 ? SetWidth(content.x) : SetHeight(content.y);
}

// In the coordinates of the content, before scrolling. A plain list needs an existing child at the
// index; a virtual one can answer for items that have no widget.
Rect List::ItemRect(int index) const {
    if (!virtual_) {
        const Widget& item = *children_[index];
        return {item.slot_.x, item.slot_.y, item.Width(), item.Height()};
    }
    const int columns = VirtualColumns(Width());
    const Vec2 spare = glm::max(Size() - VirtualContentSize(Size()), 0.0f);
    // With 3 columns, item 7 is in column 1 of row 2. Items of 100 by 50 with gaps of 10 put it at
    // (110, 120), plus the padding and its share of any spare room.
    const Vec2 corner = glm::round(flow_.padding.before + spare * flow_.align +
                                   Vec2(index % columns, index / columns) * (itemSize_ + flow_.gap));
    return {corner.x, corner.y, itemSize_.x, itemSize_.y};
}

void List::ScrollToItem(int index, bool animated) {
    // OnWheel relies on this check: a step before the first item or past the last does nothing.
    if (index < 0 || index >= ItemCount()) return;
    Vec2 position(0, 0);
    position[MainAxis()] = (ItemRect(index).Position() - flow_.padding.before)[MainAxis()];
    ScrollTo(position, animated);
}

int List::FirstItemInView() const {
    const int axis = MainAxis();
    for (int position = 0; position < ChildCount(); ++position) {
        // An item counts as in view until its centre has passed the scroll offset.
        const bool inView = ItemRect(firstItem_ + position).Center()[axis] >= ScrollOffset()[axis];
        if (inView && children_[position]->TakesRoom()) return firstItem_ + position;
    }
    return ChildCount() > 0 ? firstItem_ + ChildCount() - 1 : -1;
}

bool List::OnWheel(float notches) {
    if (!snap_) return Panel::OnWheel(notches);
    ScrollToItem(FirstItemInView() + (notches < 0 ? 1 : -1), true);
    return true;
}

void List::OnDragReleased(Vec2 travel) {
    int index = FirstItemInView();
    if (!snap_ || index < 0) return;
    const int axis = MainAxis();
    const Rect item = ItemRect(index);
    // Positive when the view has moved beyond the item's start, negative when it hasn't reached it
    // yet.
    const float past = ScrollOffset()[axis] - (item.Position() - flow_.padding.before)[axis];
    // The drag must have led away from the item, which is when travel and past have opposite
    // signs. For an item 100 long, 20 past its start after a travel of -20 exceeds the threshold
    // of 15 and turns to the next; 10 past returns to the same item.
    const bool goesOn = std::abs(past) > item.Size()[axis] * kSnapThreshold && past * travel[axis] < 0;
    if (goesOn) index = std::clamp(index + (past > 0 ? 1 : -1), 0, ItemCount() - 1);
    ScrollToItem(index, true);
}

void List::SetAttribute(std::string_view name, std::string_view value) {
    if (name == "item") {
        defaultItem_ = value;
    } else if (name == "count") {
        SetItemCount(static_cast<int>(ui_values::Number(value)));
    } else if (name == "snap") {
        snap_ = ui_values::Flag(value);
    } else {
        // A "scroll" that comes before "flow" keeps its axes. One that comes later replaces them
        // in Panel::SetAttribute, so the order of the two doesn't matter.
        scrollStated_ = scrollStated_ || name == "scroll";
        if (name == "flow") {
            if (!scrollStated_) SetScrollAxes(value == "row", value != "row");
            flow_.align.y = value == "row" ? 0.5f : 0;
        }
        Panel::SetAttribute(name, value);
    }
}

// Takes the plain position among the children, without the stated indices that Panel looks up
// first, because items come and go.
Widget* List::FindChildAt(int index) const {
    return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

Vec2 List::Measure(Vec2 room) {
    if (!virtual_) return Panel::Measure(room);
    MeasureVirtualItem(room);
    return glm::min(VirtualContentSize(room), room);
}

void List::ArrangeContent() {
    virtual_ ? ShowItemsInView(false) : Panel::ArrangeContent();
}

void List::OnScrolled() {
    if (virtual_) ShowItemsInView(false);
}

// A fresh copy is measured, because a recycled one has the size of whatever it last showed.
void List::MeasureVirtualItem(Vec2 room) {
    // The size is kept until the room changes. A new provider or default item alone doesn't cause
    // another measurement.
    if (virtualCount_ == 0 || (room == measuredFor_ && itemSize_ != Vec2(0, 0))) return;
    measuredFor_ = room;
    room = glm::max(room - flow_.padding.Total(), 0.0f);
    if (flow_.kind == Flow::Kind::Grid && flow_.columns > 0) {
        // A room of 320 with 3 columns and gaps of 10 gives (320 + 10) / 3 - 10 = 100 for an item.
        room.x = std::floor((room.x + flow_.gap.x) / static_cast<float>(flow_.columns) - flow_.gap.x);
    }
    const std::string url = UrlOfItem(0);
    itemSize_ = glm::max(Layout::SizeOf(*UiPackage::CreateObjectFromUrl(url.empty() ? defaultItem_ : url), room), 1.0f);
}

int List::VirtualColumns(float width) const {
    // A row is one line with a column for every item; at least 1, since callers divide by the
    // result.
    if (flow_.kind == Flow::Kind::Row) return std::max(1, virtualCount_);
    if (flow_.kind != Flow::Kind::Grid) return 1;
    if (flow_.columns > 0) return flow_.columns;
    const float step = std::max(1.0f, itemSize_.x + flow_.gap.x);
    return std::max(1, static_cast<int>((width - flow_.padding.Total().x + flow_.gap.x) / step));
}

Vec2 List::VirtualContentSize(Vec2 room) const {
    if (virtualCount_ == 0) return flow_.padding.Total();
    const int columns = VirtualColumns(room.x);
    // Rounds the lines up: 7 items in 3 columns take 3 lines.
    const Vec2 cells(columns, (virtualCount_ + columns - 1) / columns);
    return cells * (itemSize_ + flow_.gap) - flow_.gap + flow_.padding.Total();
}

void List::ShowItemsInView(bool renderAll) {
    if (layoutHolds_ > 0) return;  // a renderer has changed the list; the call under way will finish the work
    // Keeps the insertions and removals below from starting a layout of their own while the
    // children and firstItem_ are being changed.
    const Layout::Hold hold(*this);
    MeasureVirtualItem(Size());
    SetContentSize(VirtualContentSize(Size()));

    const int axis = MainAxis();
    const int perLine = axis == 0 ? 1 : VirtualColumns(Width());
    const float step = std::max(1.0f, (itemSize_ + flow_.gap)[axis]);
    const float start = (ScrollOffset() - flow_.padding.before)[axis];
    // With a step of 60, an offset of 130 and a height of 200, a column without padding starts at
    // floor(130 / 60) = 2 and ends before ceil(330 / 60) = 6, so it shows items 2 to 5. A grid
    // multiplies the line by its columns to keep whole lines.
    const int first = std::clamp(static_cast<int>(std::floor(start / step)) * perLine, 0, virtualCount_);
    const int end =
        std::clamp(static_cast<int>(std::ceil((start + Size()[axis]) / step)) * perLine, first, virtualCount_);

    // firstItem_ moves on with every child taken from the front, so the remaining children still
    // show the same items.
    for (; ChildCount() > 0 && firstItem_ < first; ++firstItem_) ReturnItemToPool(0);
    while (ChildCount() > 0 && firstItem_ + ChildCount() > end) ReturnItemToPool(ChildCount() - 1);
    // After a jump nothing is left to extend, so the range starts afresh instead of being filled
    // item by item from the old place.
    if (ChildCount() == 0) firstItem_ = first;
    for (int position = 0; renderAll && position < ChildCount(); ++position) RenderItem(firstItem_ + position);
    while (firstItem_ > first) {
        // The widget is inserted before firstItem_ is lowered, so RenderItem finds it at position
        // 0.
        InsertPooled(UrlOfItem(firstItem_ - 1), 0);
        RenderItem(--firstItem_);
    }
    while (firstItem_ + ChildCount() < end) RenderItem(firstItem_ + ChildCount());

    for (int position = 0; position < ChildCount(); ++position) {
        Layout::Place(*children_[position], ItemRect(firstItem_ + position).Position(), itemSize_);
    }
}

}  // namespace tarvexo
