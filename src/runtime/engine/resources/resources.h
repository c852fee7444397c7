// Loads assets by path and kind, and keeps them until they are unloaded. A missing asset is null and logs nothing; a
// broken one is null and logs its file's name.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/engine/lifetime/delegate.h"
#include "runtime/engine/resources/asset.h"
#include "runtime/engine/scene/routine.h"

namespace tarvexo {

// A load under way. A routine waits for it with Wait::For.
struct ResourceRequest final : Waitable {
    bool KeepWaiting() override { return !isDone; }

    bool isDone = false;
    AssetPtr asset;
};

struct Resources {
    static AssetPtr Load(std::string_view path, AssetKind kind);
    // The same, but a broken asset throws instead of logging.
    static AssetPtr LoadOrThrow(std::string_view path, AssetKind kind);

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(path, T::kKind));
    }

    // Always finishes in a later frame.
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string path, AssetKind kind,
                                                      Delegate<void(AssetPtr)> onLoaded = {});

    // The store forgets it; whoever holds it may go on using it.
    static void Unload(const AssetPtr& asset);
    // Forgets every asset that nobody else holds, in the next frame. A routine may await the result.
    static Wait UnloadUnused();
    static int LoadedCount();

    // For the frame loop.
    static void Reset();
};

}  // namespace tarvexo
