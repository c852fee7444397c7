#include <cmath>
#include <variant>

#include "runtime/engine/draw/painter.h"
#include "runtime/toolkit/toolkit_fixture.h"

namespace tarvexo {

namespace {

using Layouts = ToolkitFixture;

TEST_F(Layouts, PlaceWidgets) {
    const std::pair<std::string, Rect> cases[] = {
        {"<graph name='a' size='100,40'/>", {310, 620, 100, 40}},
        {"<graph name='a' size='100' y='30'/>", {310, 30, 100, 100}},
        {"<graph name='a' size='100' cx='25%' cy='50'/>", {130, 0, 100, 100}},
        {"<graph name='a' w='-40' h='10%' at='bottom-right' y='-2'/>", {40, 1150, 680, 128}},
        {"<row><graph size='100'/><graph name='a' size='84,20'/></row>", {376, 630, 84, 20}},
        {"<row w='500' gap='0' pad='0,50'><graph size='100'/><graph w='fill'/><graph name='a' w='fill' "
         "h='fill'/></row>",
         {410, 590, 150, 100}},
        {"<row w='500' spread='true' valign='top'><graph size='50'/><graph name='a' size='20'/></row>",
         {590, 615, 20, 20}},
        {"<column x='0' y='0' align='left' pad='1,2,3,4'><graph size='90'/><graph name='a' size='9' x='5'/></column>",
         {9, 107, 9, 9}},
        {"<column><graph size='100'/><graph name='a' size='20' at='top-right' x='10'/></column>", {400, 590, 20, 20}},
        {"<column name='a'><row w='fill'><graph size='10'/></row></column>", {0, 635, 720, 10}},
        {"<group name='a' x='0' y='0'><graph size='100%'/><graph size='30' x='20' y='5'/></group>", {0, 0, 50, 35}},
        {"<grid columns='2' x='0' y='0'><graph size='50'/><graph size='50'/><graph name='a' size='10'/></grid>",
         {20, 86, 10, 10}},
        {"<image name='a' src='theme/video' w='112' x='0' y='0'/>", {0, 0, 112, 88}},
        {"<group scale='2' size='100'><graph name='a' size='10' x='0' y='0'/></group>", {260, 540, 20, 20}},
    };
    for (const auto& [children, expected] : cases) {
        EXPECT_EQ(Show(children)->GetChild("a")->RootBounds(), expected) << children;
    }
}

TEST_F(Layouts, FollowTextAndKeepItInsideItsRoom) {
    const auto screen = Show(R"(<row w="400"><graph name="icon" size="50"/><text name="t">1</text></row>
        <column w="300" y="0"><text name="long"/><graph name="below" size="10"/></column>)");
    const auto icon = screen->GetChild("icon");
    const auto text = screen->GetChild<Label>("t");
    text->SetText("1000000");
    EXPECT_NEAR(icon->X() + text->RootBounds().Right(), 720, 1);
    text->SetText(std::string(60, 'W'));
    EXPECT_EQ(icon->X(), 160);
    EXPECT_EQ(text->RootBounds().Right(), 560);
    EXPECT_LT(text->Height(), 50);

    const float oneLine = screen->GetChild("below")->Y();
    screen->GetChild<Label>("long")->SetText("These words need several lines of a narrow column");
    EXPECT_GT(screen->GetChild("below")->Y(), oneLine + 50);
}

TEST_F(Layouts, CloseUpForPagesButNotForCode) {
    const auto screen = Show(R"(<controller name="c" pages="2"/><row x="0" gap="0">
        <graph size="1" on="c:0"/><graph name="kept" size="10"/><graph name="gone" size="100" collapse="true"/>
        <graph name="last" size="5"/></row>)");
    const auto last = screen->GetChild("last");
    screen->GetChild("kept")->SetVisible(false);
    EXPECT_EQ(last->X(), 111);
    screen->GetChild("gone")->SetVisible(false);
    EXPECT_EQ(last->X(), 11);
    last->SetX(last->X() + 300);
    screen->GetController("c")->SetSelectedIndex(1);
    EXPECT_EQ(last->X(), 310);
}

TEST_F(Layouts, AGroupActsAsOneAndALiftedMemberComesBack) {
    const auto screen = Show(R"(<row name="g"><text name="t">12</text><column><button name="b"/></column></row>)");
    const auto group = screen->GetChild("g");
    const auto button = screen->GetChild("b");
    const auto text = screen->GetChild<Label>("t");
    const Vec2 before = button->Position();
    group->SetY(group->Y() - 200);
    text->SetText("34");
    EXPECT_EQ(button->Position(), before - Vec2(0, 200));

    const int position = screen->GetChildIndex(*text);
    const Rect bounds = text->RootBounds();
    Stage::Instance().Root().AddChild(*text);
    group->SetVisible(false);
    EXPECT_FALSE(CanTap("S/b"));
    EXPECT_TRUE(text->IsShown());
    screen->AddChildAt(*text, position);
    EXPECT_FALSE(text->IsShown());
    EXPECT_EQ(text->RootBounds(), bounds);
    group->Dispose();
    EXPECT_EQ(screen->ChildCount(), 0);
}

TEST_F(Layouts, ALiftedGroupTakesItsMembersAlong) {
    const auto screen = Show("<pill name='p' titleName='t' title='1' x='20' y='20'/><text name='other'/>");
    const auto pill = screen->GetChild("p");
    const auto text = screen->GetChild<Label>("t");
    const Rect bounds = text->RootBounds();
    const auto order = screen->Children();
    Stage::Instance().Root().AddChild(*pill);
    text->SetText("360");
    screen->GetChild<Label>("other")->SetText("A change of layout");
    EXPECT_EQ(text->Parent(), &Stage::Instance().Root());
    screen->AddChildAt(*pill, 0);
    EXPECT_EQ(screen->Children(), order);
    EXPECT_EQ(text->RootBounds(), bounds);
}

TEST_F(Layouts, AnAnchoredPivotIsThePosition) {
    const auto mask = Show("")->AddChild(std::make_unique<Graph>());
    mask->SetPivot({0.5f, 0.5f}, true);
    mask->DrawRect({5000, 5000}, 0, Color::Black(), Color::Clear());
    EXPECT_EQ(mask->RootBounds(), (Rect{-2500, -2500, 5000, 5000}));
    mask->SetPosition({10, 20});
    EXPECT_EQ(mask->LocalToScreen(), Vec2(10, 1260));
    EXPECT_EQ(Stage::Instance().HitTest({719, 1279}), mask);
}

TEST_F(Layouts, AnUprightLabelIsDrawnLevelWhereItsTurnedContainerPutsIt) {
    const auto text = [](std::string_view upright) {
        Painter painter;
        Stage::Instance().Draw(painter);
        for (const DrawCommand& command : painter.Commands()) {
            if (std::holds_alternative<TextLayoutRef>(command.source)) return command;
        }
        ADD_FAILURE() << "no text drawn, upright=" << upright;
        return DrawCommand{};
    };
    for (const float wheel : {0.0f, 90.0f, 180.0f, -3690.0f}) {
        for (const char* upright : {"true", "false"}) {
            const auto screen = Show(std::string(R"(<group name="wheel" size="400" rotation=")") +
                                     std::to_string(wheel) + R"("><group size="100" cx="200" cy="300" rotation="135">
                <text name="label" at="top" w="100" h="40" upright=")" +
                                     upright + R"(">60</text></group></group>)");
            const DrawCommand drawn = text(upright);
            const float turned =
                std::remainder(std::atan2(drawn.transform.b, drawn.transform.a) / kRadiansPerDegree, 360.0f);
            const float expected = std::string_view(upright) == "true" ? 0 : std::remainder(wheel + 135, 360.0f);
            EXPECT_NEAR(turned, expected, 0.01f) << "wheel " << wheel << ", upright " << upright;
            const Vec2 centre = drawn.transform.Apply(drawn.size / 2.0f);
            EXPECT_LT(glm::distance(centre, screen->GetChild("label")->RootCenter()), 1.0f) << "wheel " << wheel;
            screen->Dispose();
            Step();
        }
    }
}

TEST_F(Layouts, SortingOrderHoldsWhateverTheOrderOfAdding) {
    std::vector<Handle<Window>> windows;
    for (const int order : {2, 0, 1}) {
        auto window = std::make_unique<Window>();
        window->SetSortingOrder(order);
        windows.push_back(Window::Show(std::move(window)));
    }
    Panel& root = Stage::Instance().Root();
    root.SetChildIndex(*windows[0], 0);
    EXPECT_EQ(root.Children(), (std::vector<Handle<Widget>>{windows[1], windows[2], windows[0]}));
    EXPECT_THROW(windows[0]->AddChild(*windows[0]), std::invalid_argument);
}

}  // namespace
}  // namespace tarvexo
