// An image whose content the code chooses: an item of a package, a picture by name, a downloaded picture, or a
// whole component.
#pragma once

#include <string>

#include "runtime/toolkit/widgets/image.h"
#include "runtime/toolkit/widgets/panel.h"

namespace tarvexo {

class Loader : public Image {
public:
    // An item's URL, "ui://Package/name", or a picture's name; empty shows nothing. So does a URL that leads nowhere,
    // which is logged as an error.
    const std::string& Url() const { return url_; }
    void SetUrl(std::string url);
    void SetTexture(PictureRef picture);

    // The component that the URL named, scaled to fit the loader.
    template <typename T = Panel>
    Handle<T> Component() const {
        return Handle<T>(children_.empty() ? nullptr : dynamic_cast<T*>(children_.front().get()));
    }

    void SetAttribute(std::string_view name, std::string_view value) override;

protected:
    Vec2 Measure(Vec2 room) override;
    void ArrangeContent() override;
    bool IsEmpty() const override { return Image::IsEmpty() && children_.empty(); }

private:
    void Clear();
    void Load();

    std::string url_;
};

}  // namespace tarvexo
