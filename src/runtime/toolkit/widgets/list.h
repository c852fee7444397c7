// A panel that lines up its children as a column, a row or a grid, scrolls them, and recycles them through a pool.
// Hidden items take no room. A virtual list keeps widgets only for the items in view, all of the first one's size.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/toolkit/widgets/panel.h"

namespace tarvexo {

class List : public Panel {
public:
    using ItemRenderer = Delegate<void(int index, Widget& item)>;

    List();

    // Called for every item when the count is set or on Refresh, and in a virtual list as an item comes into view.
    // A recycled widget keeps its identity and whatever was set on it.
    void SetItemRenderer(ItemRenderer renderer) { renderer_ = std::move(renderer); }
    // The same for items of one generated class: SetItemRenderer<com_row>({this, &RankUI::RenderRow}).
    template <typename T>
    void SetItemRenderer(Delegate<void(int index, T& item)> renderer) {
        renderer_ = {this, [renderer](int index, Widget& item) { renderer(index, dynamic_cast<T&>(item)); }};
    }
    // Chooses each item's component by URL; empty stands for the XML's "item".
    void SetItemProvider(std::function<std::string(int index)> provider) { provider_ = std::move(provider); }
    void SetDefaultItem(std::string url) { defaultItem_ = std::move(url); }
    void SetVirtual();

    int ItemCount() const { return virtual_ ? virtualCount_ : ChildCount(); }
    void SetItemCount(int count);
    void Refresh() { SetItemCount(ItemCount()); }
    // Empty for an item of a virtual list that is out of view.
    template <typename T = Widget>
    Handle<T> ItemAt(int index) const {
        return GetChildAt<T>(index - firstItem_);
    }
    int IndexOfItem(const Widget& item) const;  // -1 for a stranger
    void OnClickItem(ItemRenderer handler);

    // For a list that is not virtual: appends an item without rendering it.
    template <typename T = Widget>
    Handle<T> AddPooledItem(const std::string& url = {}) {
        return Handle<T>(dynamic_cast<T*>(&InsertPooled(url, ChildCount())));
    }
    void ReturnItemToPool(int position);
    void ReturnItemsToPool();
    // Sets the size along the list's direction to that of its items. A list without a stated size does so by itself.
    void FitToItems();
    // Item positions and the scroll range are kept up to date; this only forces it.
    void UpdateBounds() { Relayout(); }

    void ScrollToItem(int index, bool animated = false);
    // The first item of which at least half is in view; -1 when there is none.
    int FirstItemInView() const;

    void SetAttribute(std::string_view name, std::string_view value) override;

protected:
    Widget* FindChildAt(int index) const override;
    Vec2 Measure(Vec2 room) override;
    void ArrangeContent() override;
    void OnChildrenChanged() override;
    void OnScrolled() override;
    bool OnWheel(float notches) override;
    void OnDragReleased(Vec2 travel) override;
    // A list that turns whole pages leaves the marking of its page to the screen, as a row of dots does.
    bool ShowsScrollMark() const override { return !snap_; }

private:
    friend class Stage;
    friend class WidgetInspector;

    int MainAxis() const { return flow_.kind == Flow::Kind::Row ? 0 : 1; }
    std::string UrlOfItem(int index) const;
    Widget& InsertPooled(const std::string& url, int position);
    void RenderItem(int index);
    void ShowItemsInView(bool renderAll);
    void MeasureVirtualItem(Vec2 room);
    int VirtualColumns(float width) const;
    Vec2 VirtualContentSize(Vec2 room) const;
    Rect ItemRect(int index) const;

    ItemRenderer renderer_;
    std::function<std::string(int)> provider_;
    Event<int, Widget&> itemClicked_;
    std::string defaultItem_;
    std::vector<std::unique_ptr<Widget>> pool_;
    bool scrollStated_ = false;
    bool snap_ = false;
    bool virtual_ = false;
    int virtualCount_ = 0;
    int firstItem_ = 0;  // the item that the first child shows
    Vec2 itemSize_{0, 0};
    Vec2 measuredFor_{0, 0};
};

}  // namespace tarvexo
