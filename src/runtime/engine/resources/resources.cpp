/*
 * Keeps a process-wide cache from kind and path to asset and fills it on demand. Load wraps
 * LoadOrThrow, which looks in the cache and otherwise calls Read, where the kind decides between
 * the template library, the painter's pictures and the file decoder. LoadAsync and UnloadUnused
 * post their work to MainThread and report its end through a ResourceRequest.
 */
#include "runtime/engine/resources/resources.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "runtime/engine/draw/picture.h"
#include "runtime/engine/log.h"
#include "runtime/engine/main_thread.h"
#include "runtime/engine/process_wide.h"
#include "runtime/engine/resources/asset_decoder.h"
#include "runtime/engine/resources/asset_files.h"
#include "runtime/engine/templates/template.h"
#include "runtime/engine/templates/template_library.h"
#include "runtime/io/files.h"

namespace tarvexo {
namespace {

// A type of its own, because ProcessWide keeps one object per type and a plain map could be shared
// by accident.
struct LoadedAssets : std::map<std::pair<AssetKind, std::string>, AssetPtr> {};

LoadedAssets& Loaded() {
    return ProcessWide<LoadedAssets>();
}

std::string ReadStart(const std::filesystem::path& file, std::size_t limit) {
    // npos stands for no limit and cannot be used as a buffer size.
    if (limit == std::string::npos) return ReadFile(file);
    std::string bytes(limit, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file shorter than the limit makes the read fail, but gcount still tells what arrived: with
    // a limit of 100, a 20-byte file gives 20 bytes. A file that does not open gives an empty
    // string.
    bytes.resize(stream.read(bytes.data(), std::ssize(bytes)).gcount());
    return bytes;
}

std::optional<AssetFile> FindInRoots(const std::string& relativePath) {
    const auto file = AssetFiles::Find(relativePath);
    if (!file) return std::nullopt;
    // The reader holds its own copy of the path and opens the file anew on each call.
    return AssetFile{file->string(), std::bind_front(&ReadStart, *file)};
}

AssetPtr ReadTemplate(const std::string& path) {
    const TemplateLibrary& library = TemplateLibrary::Get();
    const TemplateNode* definition = library.Find(path);
    return definition ? std::make_shared<Template>(path, std::make_shared<TemplateNode>(library.Expand(*definition)))
                      : nullptr;
}

AssetPtr ReadSprite(const std::string& path) {
    if (const auto holder = std::static_pointer_cast<Template>(ReadTemplate(path))) {
        // Only the root's direct children are searched, and the first sprite renderer decides.
        // Without one, the path itself is tried as a picture's name.
        for (const TemplateNode& child : holder->Root().children) {
            if (child.element == "SpriteRenderer") return std::make_shared<SpriteAsset>(path, child.Require("picture"));
        }
    }
    return Picture::Find(path) ? std::make_shared<SpriteAsset>(path, path) : nullptr;
}

AssetPtr Read(const std::string& path, AssetKind kind) {
    switch (kind) {
        case AssetKind::Template:
            return ReadTemplate(path);
        case AssetKind::Sprite:
            return ReadSprite(path);
        case AssetKind::Texture:
            return Picture::Find(path) ? std::make_shared<TextureAsset>(path, path) : nullptr;
        default:
            return DecodeAsset(path, kind, &FindInRoots);
    }
}

}  // namespace

AssetPtr Resources::LoadOrThrow(std::string_view path, AssetKind kind) {
    return FirstOfKind(kind, [path](AssetKind each) {
        const std::pair key(each, std::string(path));
        // The key holds the concrete kind, never Any, so both ways of asking share one entry.
        // Misses are not stored and are looked up again each time.
        if (const auto found = Loaded().find(key); found != Loaded().end()) return found->second;
        AssetPtr asset = Read(key.second, each);
        if (asset) Loaded()[key] = asset;
        return asset;
    });
}

AssetPtr Resources::Load(std::string_view path, AssetKind kind) {
    try {
        return LoadOrThrow(path, kind);
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string path, AssetKind kind,
                                                      Delegate<void(AssetPtr)> onLoaded) {
    auto request = std::make_shared<ResourceRequest>();
    MainThread::Post([request, path = std::move(path), kind, onLoaded = std::move(onLoaded)] {
        request->asset = Load(path, kind);
        // Set before the callback, which therefore sees a finished request. A missing or broken
        // asset finishes too, with null.
        request->isDone = true;
        onLoaded(request->asset);
    });
    return request;
}

void Resources::Unload(const AssetPtr& asset) {
    // The captured copy keeps the asset alive throughout the erase, whatever the caller's
    // reference is bound to. Null matches nothing, as null is never stored.
    std::erase_if(Loaded(), [unwanted = asset](const auto& entry) { return entry.second == unwanted; });
}

Wait Resources::UnloadUnused() {
    auto request = std::make_shared<ResourceRequest>();
    MainThread::Post([request] {
        // A count of one is the store's own reference. Weak pointers do not count as holders.
        std::erase_if(Loaded(), [](const auto& entry) { return entry.second.use_count() == 1; });
        request->isDone = true;
    });
    return Wait::For(request);
}

int Resources::LoadedCount() {
    return static_cast<int>(Loaded().size());
}

void Resources::Reset() {
    Loaded().clear();
    TemplateLibrary::Forget();
}

}  // namespace tarvexo
