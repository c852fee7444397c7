// The things that the resource store loads. Assets are shared and never change.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace tarvexo {

// Where each kind lives under an asset root, for a path P:
enum class AssetKind {
    Any,           // the first of the kinds below that exists
    Template,      // the template named P, in any file under templates/
    Sprite,        // the picture of template P's sprite renderer, or else as Texture
    Texture,       // art/P.svg, .png or .jpg
    AudioClip,     // P.wav
    Text,          // P, P.txt, P.json, P.xml or P.bytes, or the same under text/
    Material,      // materials/P.json
    Shader,        // shaders/P.shader
    Font,          // fonts/P.font, which names a font family
    VideoClip,     // P.ogv
    AnimationSet,  // animations/P.xml
    Data,          // data/P.json
};

class Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Any;

    explicit Asset(std::string path) : path_(std::move(path)) {}
    virtual ~Asset() = default;

    virtual AssetKind Kind() const = 0;
    const std::string& Path() const { return path_; }
    // The path's last part.
    std::string Name() const { return path_.substr(path_.rfind('/') + 1); }

private:
    std::string path_;
};

using AssetPtr = std::shared_ptr<Asset>;

// A picture by the name that the painter knows it by; its pixels are made when it is first drawn.
template <AssetKind kind>
class PictureAsset final : public Asset {
public:
    static constexpr AssetKind kKind = kind;

    PictureAsset(std::string path, std::string picture) : Asset(std::move(path)), picture_(std::move(picture)) {}
    AssetKind Kind() const override { return kKind; }
    const std::string& PictureName() const { return picture_; }

private:
    std::string picture_;
};

// An asset that is simply its file's content.
template <AssetKind kind>
class ContentAsset final : public Asset {
public:
    static constexpr AssetKind kKind = kind;

    ContentAsset(std::string path, std::string content) : Asset(std::move(path)), content_(std::move(content)) {}
    AssetKind Kind() const override { return kKind; }
    // Text or bytes.
    const std::string& Text() const { return content_; }

private:
    std::string content_;
};

using SpriteAsset = PictureAsset<AssetKind::Sprite>;
using TextureAsset = PictureAsset<AssetKind::Texture>;
using TextAsset = ContentAsset<AssetKind::Text>;
using MaterialAsset = ContentAsset<AssetKind::Material>;
using ShaderAsset = ContentAsset<AssetKind::Shader>;
using FontAsset = ContentAsset<AssetKind::Font>;
using VideoClip = ContentAsset<AssetKind::VideoClip>;
using AnimationSetAsset = ContentAsset<AssetKind::AnimationSet>;
using DataAsset = ContentAsset<AssetKind::Data>;

}  // namespace tarvexo
