// A count of users, with a hook for when the last one lets go.
#pragma once

namespace tarvexo {

class IRefCounter {
public:
    virtual ~IRefCounter() = default;

    virtual int RefCount() const = 0;
    virtual void Retain() = 0;
    virtual void Release() = 0;
};

class RefCounter : public IRefCounter {
public:
    int RefCount() const override { return count_; }
    void Retain() override { ++count_; }
    void Release() override {
        if (--count_ == 0) OnNullRef();
    }

protected:
    virtual void OnNullRef() {}

private:
    int count_ = 0;
};

}  // namespace tarvexo
