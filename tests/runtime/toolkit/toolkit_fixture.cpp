/*
 * Puts test packages into a temporary folder that the constructor registers with UiPackage. Show
 * wraps its children in a component, writes the package, and hands the created object to
 * ShowScreen for naming, sizing and placing on the stage.
 */
#include "runtime/toolkit/toolkit_fixture.h"

#include <algorithm>

#include "runtime/io/asset_paths.h"

namespace tarvexo {

ToolkitFixture::ToolkitFixture() {
    UiPackage::AddFolder(SourceDir() / "tests/support/ui");
    UiPackage::AddFolder(packages_.Path());
}

std::string ToolkitFixture::WritePackage(const std::string& content) {
    // Static, so names differ between the tests of one process as well as within a test.
    static int written = 0;
    const std::string name = "Written" + std::to_string(++written);
    WriteFileAtomic(packages_ / (name + ".xml"), "<package>" + content + "</package>");
    return name;
}

Handle<Panel> ToolkitFixture::Show(const std::string& children, const std::string& items) {
    const std::string package = WritePackage("<component name='screen'>" + children + "</component>" + items);
    return ShowScreen(UiPackage::CreateObject(package, "screen"));
}

bool ToolkitFixture::CanTap(const std::string& path) {
    return std::ranges::any_of(Overlay::InspectAll().targets,
                               [&path](const auto& target) { return target.path == path && target.reachable; });
}

}  // namespace tarvexo
