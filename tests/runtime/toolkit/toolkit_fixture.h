// An engine with a stage, on which a test shows components written in place and works them as a player would.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/engine/draw/bitmap.h"
#include "runtime/io/files.h"
#include "runtime/toolkit/stage.h"
#include "runtime/toolkit/widgets.h"
#include "support/engine_fixture.h"

namespace tarvexo {

class ToolkitFixture : public EngineFixture {
protected:
    ToolkitFixture();

    // Writes a package with this content and gives its name.
    std::string WritePackage(const std::string& content);
    // Shows a screen named "S" with these children; `items` is the rest of its package.
    Handle<Panel> Show(const std::string& children, const std::string& items = {});
    template <typename T>
    Handle<T> ShowScreen(std::unique_ptr<T> screen) {
        screen->SetName("S");
        screen->SetSize(kDesignRect.Size());
        return Stage::Instance().Root().AddChild(std::move(screen));
    }

    static bool CanTap(const std::string& path);

private:
    TempFolder packages_;
};

}  // namespace tarvexo
