// The controller of one list cell or repeated widget, and the table in which a screen keeps one for each cell:
//
//     class RowCtrl final : public GCtrl<G020_rank::com_row> {
//     public:
//         using GCtrl::GCtrl;
//         void OnFreshView() override { ui->SetTitle(mData.Get<RankRow>().name); }
//     };
//
//     GCtrlTable<RowCtrl> rows;                  // a member of the view
//     rows.Get(cell).SetData(ranking[index]);    // in the list's item renderer
//
// A single one is made with Create<RowCtrl>(widget). Its listeners and delegates end when its holder drops it.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/core/event/dispatchers.h"
#include "framework/core/event/subscriber.h"
#include "runtime/toolkit/widgets/widget.h"

namespace tarvexo {

template <class T>
class GCtrl : public Tracked, public Subscriber {
public:
    explicit GCtrl(const Handle<Widget>& component) : ui(component.template As<T>()) {}

    virtual void SetData(const Payload& data) {
        mData = data;
        OnFreshView();
    }

    // Empty when the component is not a T.
    Handle<T> ui;

protected:
    void OnCreated() override {
        OnBind();
        InitUI();
    }

    virtual void AddListener() {}
    virtual void RemoveListener() {}
    virtual void OnBind() {}
    virtual void InitUI() { AddListener(); }
    virtual void OnFreshView() {}

    UICtrlDispatcher* uiCtrlDispatcher = &UICtrlDispatcher::Instance();
    CtrlDispatcher* ctrlDispatcher = &CtrlDispatcher::Instance();
    Payload mData;
};

template <class Item>
class GCtrlTable {
public:
    // Made on first use, with `args` after the cell as its constructor's arguments.
    template <class... Args>
    Item& Get(const Handle<Widget>& cell, Args&&... args) {
        for (const auto& [widget, item] : items_) {
            if (widget == cell) return *item;
        }
        auto item = Create<Item>(cell, std::forward<Args>(args)...);
        return *items_.emplace_back(cell, std::move(item)).second;
    }

    // In the order in which they were made.
    std::vector<Item*> All() const {
        std::vector<Item*> all;
        for (const auto& entry : items_) all.push_back(entry.second.get());
        return all;
    }

private:
    std::vector<std::pair<Handle<Widget>, std::unique_ptr<Item>>> items_;
};

}  // namespace tarvexo
