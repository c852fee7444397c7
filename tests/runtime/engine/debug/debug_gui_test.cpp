/*
 * Drives an immediate-mode panel with pointer and wheel: the window, toggle and scroll calls
 * return the new state, which the panel keeps in its fields and passes in again at the next OnGui.
 */
#include "runtime/engine/debug/debug_gui.h"

#include "runtime/engine/scene/scene_object.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

struct RowPicker : DebugPanel {
    void OnGui(DebugGui& gui) override {
        window = gui.BeginWindow(window, "Rows");
        gui.BeginRow();
        gui.Label("Pick one");
        shown = gui.Toggle(shown, "Show");
        gui.EndRow();
        offset = gui.BeginScroll(offset, 100);
        // Rows are laid out only while shown is set, so the test has to tap Show before a row.
        for (int row = 0; shown && row < 20; ++row) {
            if (gui.Button("row " + std::to_string(row))) picked.push_back(row);
        }
        gui.EndScroll();
        gui.EndWindow();
    }

    Rect window{10, 10, 300, 200};
    bool shown = false;
    float offset = 0;
    std::vector<int> picked;
};

using DebugGuiTest = EngineFixture;

TEST_F(DebugGuiTest, AWindowIsDraggedToggledScrolledAndTapped) {
    const RowPicker& picker = SceneObject::Make("aid").AddComponent<RowPicker>();
    Step();
    Drag({50, 20}, {150, 320});
    // The drag moves by (100, 300), taking the corner from (10, 10) to (110, 310).
    EXPECT_LT(glm::distance(picker.window.Position(), Vec2(110, 310)), 0.01f);

    Tap("Show");
    Tap("row 1");
    Wheel(picker.window.Center(), -100);
    Tap("row 19");
    EXPECT_EQ(picker.picked, (std::vector{1, 19}));
}

}  // namespace
}  // namespace tarvexo
