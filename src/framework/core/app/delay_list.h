// A list that can be changed while it is being walked: additions and removals wait for ApplyDelayCommand.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace tarvexo {

class IDelayItem {
public:
    virtual ~IDelayItem() = default;

    virtual bool IsDestroyed() const = 0;
    virtual void SetIsDestroyed(bool destroyed) = 0;
};

class DelayItem : public IDelayItem {
public:
    bool IsDestroyed() const override { return destroyed_; }
    void SetIsDestroyed(bool destroyed) override { destroyed_ = destroyed; }

private:
    bool destroyed_ = false;
};

class BaseEntityDelay : public DelayItem {
public:
    virtual void Init() {}
    virtual void Dispose() {}

    std::uint32_t instId = 0;
};

class BaseComponentDelay : public DelayItem {
public:
    virtual void Dispose() {}

    BaseEntityDelay* baseEntity = nullptr;
};

template <class T>
class DelayList : public std::vector<std::shared_ptr<T>> {
public:
    void DelayAdd(std::shared_ptr<T> item) { delayAddList.push_back(std::move(item)); }

    void DelayRemove(T& item) {
        item.SetIsDestroyed(true);
        m_RemoveDirty = true;
    }

    // Despite its name this removes at once: the first occurrence of the element at `index`.
    void DelayRemoveAt(std::size_t index) { this->erase(std::find(this->begin(), this->end(), this->at(index))); }

    // Removals first, then additions in their order.
    void ApplyDelayCommand() {
        if (std::exchange(m_RemoveDirty, false)) {
            std::erase_if(*this, [](const std::shared_ptr<T>& item) { return item->IsDestroyed(); });
        }
        std::move(delayAddList.begin(), delayAddList.end(), std::back_inserter(*this));
        delayAddList.clear();
    }

private:
    std::vector<std::shared_ptr<T>> delayAddList;
    bool m_RemoveDirty = false;
};

}  // namespace tarvexo
