// Draws components of a UI package into a PNG, so that a layout can be seen without starting the game.
#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "runtime/engine/draw/renderer.h"
#include "runtime/engine/engine.h"
#include "runtime/io/asset_paths.h"
#include "runtime/io/files.h"
#include "runtime/toolkit/format/values.h"
#include "runtime/toolkit/stage.h"
#include "runtime/toolkit/widgets.h"

namespace {

using namespace tarvexo;

constexpr std::string_view kUsage =
    "usage: tarvexo-preview PACKAGE COMPONENT[,COMPONENT]... FILE.png [CHANGE]...\n"
    "Several components are drawn side by side. A change is CONTROLLER:PAGE, CHILD=TEXT (a text, title or loader\n"
    "URL) or LIST#COUNT.\n";
// Engine time to step through before drawing, so that opening transitions have a second to play
// out.
constexpr double kSettleSeconds = 1;

// False when the component has nothing of that name.
bool Change(Panel& component, const std::string& change) {
    // The first mark decides the kind of change, so the value may contain the others: "title=a:b"
    // sets the child "title" to "a:b".
    const size_t mark = change.find_first_of(":=#");
    if (mark == std::string::npos) return false;
    const std::string name = change.substr(0, mark);
    const std::string value = change.substr(mark + 1);
    const Handle<Widget> child = component.GetChild(name);
    if (change[mark] == ':' && component.GetController(name)) {
        // The whole change is passed on, since "page" needs the controller's name along with the
        // page.
        component.SetAttribute("page", change);
    } else if (!child) {
        // Not an error yet: another component on the sheet may have a child of this name.
        return false;
    } else if (change[mark] == '#') {
        child->SetAttribute("count", value);
    } else {
        // A label takes the value as its text, an image as its source, and other widgets as their
        // title.
        child->SetAttribute(child.As<Label>() ? "text" : child.As<Image>() ? "src" : "title", value);
    }
    return true;
}

// Takes over the component and draws it alone on the stage. Emptying the root first keeps the
// previous component out of the picture.
Bitmap Picture(std::unique_ptr<Panel> component) {
    Panel& root = Stage::Instance().Root();
    root.DisposeChildren();
    root.SetBackground("theme/night");
    root.SetAttribute("flow", "column");
    // A screen is known only by its use; a component that states no size is shown as one.
    const auto item = UiPackage::FindItem(component->ItemUrl());
    const Attributes& stated = item->component->attributes;
    // One stated dimension is enough to leave the size alone.
    if (!stated.contains("w") && !stated.contains("h")) component->SetSize(root.Size());
    root.AddChild(std::move(component));
    // Must come between adding the component and drawing it, or the picture would show its first
    // instant.
    Engine::Instance().StepFor(kSettleSeconds);
    Painter painter;
    Engine::Instance().Draw(painter);
    return Renderer().Capture(painter.Commands());
}

void Preview(const std::string& package, const std::vector<std::string>& names, const std::string& file,
             std::span<char*> changes) {
    std::vector<std::unique_ptr<Panel>> components;
    for (const std::string& name : names) components.push_back(UiPackage::CreateObject(package, name));
    for (const char* change : changes) {
        bool used = false;
        // Change stands before "|| used" on purpose: the other way round, the first success would
        // short-circuit the rest and later components would miss the change.
        for (const auto& component : components) used = Change(*component, change) || used;
        // Thrown before anything is drawn, so a mistyped change leaves no picture behind.
        if (!used) throw std::runtime_error(fmt::format("nothing takes the change '{}'", change));
    }
    // One design-sized column for each component; picture i begins at x = i * kDesignWidth. The
    // row copies below rely on each picture being at least that large.
    Bitmap sheet(kDesignWidth * static_cast<int>(names.size()), kDesignHeight);
    for (size_t i = 0; i < components.size(); ++i) {
        const Bitmap picture = Picture(std::move(components[i]));
        for (int y = 0; y < kDesignHeight; ++y)
            std::copy_n(picture.Row(y), kDesignWidth, sheet.Row(y) + i * kDesignWidth);
    }
    WritePng(sheet, file);
}

}  // namespace

// The try block spans the whole function, so a failure while the engine starts also ends in a
// message and status 1. A wrong command line gives 2.
int main(int argc, char** argv) try {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        fmt::print("{}", kUsage);
        return 0;
    }
    // Any word that begins with "-" counts as an option and is refused, even among the changes.
    // --help is accepted only on its own.
    const auto option = std::find_if(argv + 1, argv + argc, [](const char* word) { return word[0] == '-'; });
    if (argc < 4 || option != argv + argc) {
        fmt::print(stderr, "tarvexo-preview: {}; see --help\n",
                   option != argv + argc ? fmt::format("there is no option {}", *option)
                                         : std::string("give a package, its components and a file"));
        return 2;
    }
    // Declared before the engine, so it is destroyed after it and the folder outlasts its user.
    const TempFolder data;
    Engine engine({.dataFolder = data.Path(), .virtualClock = true});
    UiPackage::AddFolder(SourceDir() / "tests/support/ui");
    // argc is at least 4 here, so the span of changes is valid and merely empty when none is
    // given.
    Preview(argv[1], ui_values::ReadList(argv[2]), argv[3], std::span(argv + 4, argv + argc));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
