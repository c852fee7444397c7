/*
 * Shows small lists on a stage and checks their layout, cell reuse, scrolling and clicks. ShowList
 * builds a screen with one list and ties two records to it: the renderer writes an item's index
 * into its title and notes the cell's address, and the click handler notes the index. The tests
 * compare these records with the list's own geometry. The last one builds its own list and
 * compares pictures instead.
 */
#include <fmt/format.h>

#include <set>

#include "runtime/toolkit/toolkit_fixture.h"

namespace tarvexo {
namespace {

class Lists : public ToolkitFixture {
protected:
    Handle<List> ShowList(const std::string& attributes) {
        const auto list = Show("<list name='l' item='cell' " + attributes + "/>", R"(
            <component name="cell" size="200,100"><text role="title"/></component>
            <component name="wide" size="300,100"><text role="title"/></component>)")
                              ->GetChild<List>("l");
        list->SetItemRenderer<Panel>({list, [this](int index, Panel& cell) {
                                          cell.SetTitle(std::to_string(index));
                                          cells.insert(&cell);
                                      }});
        list->OnClickItem({list, [this](int index, Widget&) { clicked.push_back(index); }});
        return list;
    }

    // Addresses of the rendered cells. A reused cell adds nothing, so the size counts distinct
    // widgets.
    std::set<Widget*> cells;
    std::vector<int> clicked;
};

TEST_F(Lists, ReuseTheirCellsAndFitThem) {
    const auto list = ShowList("gap='10' y='0'");
    list->SetItemCount(5);
    list->SetItemCount(2);
    EXPECT_EQ(list->Size(), Vec2(200, 210));
    list->SetItemCount(5);
    EXPECT_EQ(cells.size(), 5u);

    // A hidden item takes up neither height nor gap, so the item moved to index 1 starts at 0.
    list->ItemAt(0)->SetVisible(false);
    list->SetChildIndex(*list->ItemAt(4), 1);
    EXPECT_EQ(list->ItemAt<Panel>(1)->Title(), "4");
    EXPECT_EQ(list->ItemAt(1)->Y(), 0);

    const std::string url = list->ItemAt<Panel>(0)->ItemUrl();
    list->SetItemProvider([&](int index) { return index == 1 ? url.substr(0, url.rfind('/')) + "/wide" : ""; });
    list->Refresh();
    EXPECT_EQ(list->ItemAt(1)->Width(), 300);
    EXPECT_EQ(list->ItemAt(2)->Width(), 200);
}

TEST_F(Lists, ResizedByCodeStayWhereTheyWere) {
    const auto list = ShowList("size='200,100'");
    const Vec2 position = list->Position();
    for (int i = 0; i < 30; ++i) list->AddPooledItem();
    list->FitToItems();
    EXPECT_EQ(list->Height(), 3000);
    EXPECT_EQ(list->Position(), position);
    EXPECT_EQ(list->ItemAt(29)->Y(), 2900);
}

TEST_F(Lists, ADragScrollsAndIsNoClick) {
    const auto list = ShowList("size='200,400'");
    list->SetItemCount(30);
    int rests = 0;
    list->OnScrollEnd({list, [&] { ++rests; }});
    // The list is centred on y 640 and spans 440 to 840, so the drag starts inside it. The later
    // tap at 450 is 10 below the top edge, where item 7 lies after the jump.
    Drag({360, 800}, {360, 500});
    Wait(4);
    EXPECT_GE(list->FirstItemInView(), 2);
    EXPECT_EQ(rests, 1);
    EXPECT_TRUE(clicked.empty());
    list->ScrollToItem(7);
    Tap(Vec2(360, 450));
    EXPECT_EQ(clicked, std::vector{7});
}

TEST_F(Lists, AVirtualOneKeepsOnlyWhatIsInView) {
    const auto list = ShowList("size='400,350' flow='grid'");
    list->SetVirtual();
    list->SetItemCount(10000);
    // Two 200-wide cells fill a row, so these even indices start rows. The order makes a far jump,
    // then one row back, then two rows on.
    for (const int first : {0, 5000, 4998, 5002}) {
        list->ScrollToItem(first);
        EXPECT_EQ(list->FirstItemInView(), first);
        for (const int index : {first, first + 5}) {
            EXPECT_EQ(TextAt("S/l/" + std::to_string(index) + "/title"), std::to_string(index));
        }
    }
    Tap("S/l/5003");
    EXPECT_EQ(clicked, std::vector{5003});
    // Aligned to a row, a height of 350 shows four rows, which is eight cells; ten leaves room for
    // one spare row.
    EXPECT_LE(cells.size(), 10u);

    list->SetItemCount(3);
    Wait(1);
    EXPECT_EQ(TextAt("S/l/2/title"), "2");
    EXPECT_EQ(list->ChildCount(), 3);
}

TEST_F(Lists, ASnappingOneTurnsWholePages) {
    const auto list = ShowList("size='200,100' flow='row' snap='true'");
    list->SetItemCount(3);
    // Each drag starts on the page where the last one ended: 70 turns the page, while 15 is too
    // short and falls back.
    for (const auto& [travel, page] : {std::pair{-70.0f, 1}, {-15.0f, 1}, {70.0f, 0}}) {
        Drag({360, 640}, {360 + travel, 640});
        Wait(2);
        EXPECT_EQ(list->ScrollPosition().x, 200.0f * page) << travel;
    }
}

TEST_F(Lists, MarkWhereTheyAreScrolledUnlessTheyTurnPages) {
    for (const bool snap : {false, true}) {
        const auto screen = Show(fmt::format("<list name='l' item='blank' size='200,100' flow='row' snap='{}'/>", snap),
                                 "<component name='blank' size='200,100'/>");
        const auto list = screen->GetChild<List>("l");
        list->SetItemCount(1);
        Wait(0.1);
        const Bitmap still = Capture();
        list->SetItemCount(3);
        Wait(0.1);
        // The items are blank, so a difference between the pictures comes from the scroll mark.
        EXPECT_EQ(Capture() == still, snap) << snap;
        screen->Dispose();
        Wait(0.1);
    }
}

}  // namespace
}  // namespace tarvexo
