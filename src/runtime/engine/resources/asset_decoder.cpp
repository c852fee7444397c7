/*
 * Builds candidate file names for a path and kind from one table, asks the caller's finder for
 * each in turn, and hands the first file found to that row's decode function. Since files are
 * reached only through the finder, the same table serves folders on disk and bundles in memory. A
 * decoder reports a broken file by throwing, and DecodeAsset puts the file's name in front of the
 * message.
 */
#include "runtime/engine/resources/asset_decoder.h"

#include <stdexcept>
#include <string_view>

#include "runtime/engine/audio/audio_clip.h"
#include "runtime/engine/templates/template.h"
#include "runtime/io/json.h"

namespace tarvexo {
namespace {

constexpr std::size_t kWholeFile = std::string::npos;

template <class T>
AssetPtr DecodeContent(const std::string& path, const AssetFile& file) {
    return std::make_shared<T>(path, file.read(kWholeFile));
}

template <class T>
AssetPtr DecodeJson(const std::string& path, const AssetFile& file) {
    std::string text = file.read(kWholeFile);
    // The result is dropped: parsing here makes malformed text fail at load time, while the asset
    // keeps the text itself.
    Json::Parse(text);
    return std::make_shared<T>(path, std::move(text));
}

AssetPtr DecodeAudio(const std::string& path, const AssetFile& file) {
    // The clip receives the reader, not the bytes, so a finder's `read` must stay callable after
    // this returns.
    return std::make_shared<AudioClip>(path, file.read);
}

AssetPtr DecodeTemplate(const std::string& path, const AssetFile& file) {
    return Template::FromXml(file.read(kWholeFile), path + ".xml");
}

struct Location {
    AssetKind kind;
    std::string_view folder;
    std::string_view extension;
    AssetPtr (*decode)(const std::string& path, const AssetFile& file);
};

// Within a kind the order of rows is the order of preference: the text "notes" is tried as
// "notes", "notes.txt" and so on before "text/notes". Sprite and Texture have no row, so
// DecodeAsset gives null for them.
constexpr Location kLocations[] = {
    {AssetKind::Template, "templates/", ".xml", &DecodeTemplate},
    {AssetKind::AudioClip, "", ".wav", &DecodeAudio},
    {AssetKind::Text, "", "", &DecodeContent<TextAsset>},
    {AssetKind::Text, "", ".txt", &DecodeContent<TextAsset>},
    {AssetKind::Text, "", ".json", &DecodeContent<TextAsset>},
    {AssetKind::Text, "", ".xml", &DecodeContent<TextAsset>},
    {AssetKind::Text, "", ".bytes", &DecodeContent<TextAsset>},
    {AssetKind::Text, "text/", "", &DecodeContent<TextAsset>},
    {AssetKind::Text, "text/", ".txt", &DecodeContent<TextAsset>},
    {AssetKind::Text, "text/", ".json", &DecodeContent<TextAsset>},
    {AssetKind::Text, "text/", ".xml", &DecodeContent<TextAsset>},
    {AssetKind::Text, "text/", ".bytes", &DecodeContent<TextAsset>},
    {AssetKind::Material, "materials/", ".json", &DecodeJson<MaterialAsset>},
    {AssetKind::Shader, "shaders/", ".shader", &DecodeContent<ShaderAsset>},
    {AssetKind::Font, "fonts/", ".font", &DecodeContent<FontAsset>},
    {AssetKind::VideoClip, "", ".ogv", &DecodeContent<VideoClip>},
    {AssetKind::AnimationSet, "animations/", ".xml", &DecodeContent<AnimationSetAsset>},
    {AssetKind::Data, "data/", ".json", &DecodeJson<DataAsset>},
};

}  // namespace

AssetPtr DecodeAsset(const std::string& path, AssetKind kind, const AssetFileFinder& find) {
    for (const Location& location : kLocations) {
        if (location.kind != kind) continue;
        const auto file = find(std::string(location.folder).append(path).append(location.extension));
        if (!file) continue;
        try {
            return location.decode(path, *file);
        } catch (const std::runtime_error& error) {
            // A broken file ends the search, and later rows are not tried in its place.
            throw std::runtime_error(file->name + ": " + error.what());
        }
    }
    return nullptr;
}

AssetPtr FirstOfKind(AssetKind kind, const std::function<AssetPtr(AssetKind)>& load) {
    if (kind != AssetKind::Any) return load(kind);
    // Relies on Template being the first kind after Any and Data the last; a kind declared after
    // Data would be skipped.
    for (int each = static_cast<int>(AssetKind::Template); each <= static_cast<int>(AssetKind::Data); ++each) {
        if (AssetPtr asset = load(static_cast<AssetKind>(each))) return asset;
    }
    return nullptr;
}

}  // namespace tarvexo
