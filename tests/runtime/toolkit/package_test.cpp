/*
 * Writes small UI packages to disk and checks how they are loaded, reported, shown and turned into
 * C++ headers. Most tests go through WritePackage or Show and then read the stage or the thrown
 * PackageError. One test walks the packages that are available to the game, and the last runs the
 * binder program as a separate process and looks at its exit code, its header and its error
 * output. Errors that are merely logged have to be announced with ExpectError before the step that
 * causes them.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "runtime/io/asset_paths.h"
#include "runtime/toolkit/format/description.h"
#include "runtime/toolkit/toolkit_fixture.h"

namespace tarvexo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Packages = ToolkitFixture;

TEST_F(Packages, AFaultIsReportedWithFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<text name='a'></image>", "mismatch"},
        {"<txet/>", "no element or component 'txet'"},
        {"<text colour='red'/>", "no attribute 'colour'"},
        {"<button w='wide'/>", "w=\"wide\" should be"},
        {"<text size='30'/>", "'font'"},
        {"<text style='loud'/>", "no text style 'loud'"},
        {"<text name='a b'/>", "letters, digits"},
        {"<dialog><link name='btn_close'/></dialog>", "'btn_close' is used twice"},
        {"<text index='2'/><text index='2'/>", "index 2 is stated twice"},
        {"<text on='c:a'/>", "no controller 'c'"},
        {"<controller name='c' pages='a'/><text><when on='c:b' x='1'/></text>", "no page 'b'"},
        {"<image><text/></image>", "cannot hold children"},
        {"<transition name='t'><fade target='x'/></transition>", "no child 'x'"},
        {"<transition name='t'><fade time='-1'/></transition>", "number of seconds"},
        {"<list item='Nowhere.row'/>", "no package 'Nowhere'"},
        {"<screen/>", "contains itself"},
        {"<loop/>", "in terms of itself"},
    };
    for (const auto& [children, problem] : cases) {
        const std::string name = WritePackage("<define name='loop'><loop/></define>\n<component name='screen'>\n" +
                                              children + "\n</component>");
        EXPECT_THAT([&] { UiPackage::Add(name); },
                    ThrowsMessage<PackageError>(AllOf(HasSubstr(name + ".xml:3: "), HasSubstr(problem))));
        // A failed load must not leave a half-read package registered under its name.
        EXPECT_FALSE(UiPackage::Find(name));
    }
    EXPECT_THAT([] { UiPackage::Add("UI/../theme"); }, ThrowsMessage<PackageError>(HasSubstr("no such UI package")));
}

TEST_F(Packages, AMissingPictureCostsOnlyItsOwnWidget) {
    ExpectError(".xml:2: ");
    Show("\n<image src='icons/none'/><text name='t'>Here</text>");
    EXPECT_EQ(TextAt("S/t"), "Here");
}

TEST_F(Packages, LoadersShowItemsByEitherUrl) {
    const std::string package = WritePackage(R"(<item name="gem" src="icons/diamond" url="ui://abc123"/>
        <component name="tag" size="200,100"><text name="t">Tag</text></component>)");
    EXPECT_EQ(UiPackage::ItemUrl(package, "gem"), "ui://abc123");
    EXPECT_EQ(UiPackage::ItemUrl(package, "none"), "");
    const auto loader = Show("<loader name='l' size='100'/>")->GetChild<Loader>("l");

    loader->SetUrl("ui://" + package + "/tag");
    EXPECT_EQ(TextAt("S/l/t"), "Tag");
    // The 200 by 100 component is scaled to fit the 100 by 100 loader, which gives 100 by 50.
    // Centred on (360, 640), its corner is at 360 - 50 = 310 and 640 - 25 = 615.
    EXPECT_EQ(loader->Component()->RootBounds(), (Rect{310, 615, 100, 50}));
    loader->SetUrl("ui://abc123");
    // Switching to a picture has to drop the component that the loader showed before.
    EXPECT_FALSE(loader->Component());
    EXPECT_EQ(loader->Content().picture, Picture::Load("icons/diamond"));

    ExpectError("ui://nothing");
    loader->SetUrl("ui://nothing");
    EXPECT_FALSE(loader->Content());
}

TEST_F(Packages, DefinitionsTakeParametersChildrenAndPageVariants) {
    const auto screen = Show(R"(<controller name="c" pages="a,b,c"/>
        <tag name="g" n="t" what="{0} gems"><when on="c:b" what="coins" note="new"/><text name="inner">x</text></tag>
        <button name="btn" title="Go"><when on="c:!a" color="grey"/></button>)",
                             R"(<define name="tag" n="" what="" note="">
        <row><text name="{n}">Get {what}</text><slot/><text name="note" if="{note}" text="{note}"/></row></define>)");
    // {what} is a parameter and is replaced, but the {0} inside its value is not, so code can
    // still format it later. The child 'inner' goes where the slot stands, after the first text in
    // the row.
    EXPECT_EQ(TextAt("S/t"), "Get {0} gems");
    EXPECT_EQ(TextAt("S/note"), std::nullopt);
    EXPECT_GT(screen->GetChild("inner")->X(), screen->GetChild("t")->X());

    // The button has a variant for page b that changes its colour. Applying it must not put back
    // the title from the description over the one set by code.
    screen->GetChild<Button>("btn")->SetTitle("From code");
    const auto controller = screen->GetControllerAt(0);
    controller->SetSelectedPage("b");
    EXPECT_EQ(TextAt("S/t"), "Get coins");
    EXPECT_EQ(TextAt("S/note"), "new");
    EXPECT_EQ(TextAt("S/btn"), "From code");

    // Neither call names a page: the valid indices are 0 to 2. Both are ignored, and b stays
    // selected.
    controller->SetSelectedPage("unknown");
    controller->SetSelectedIndex(3);
    EXPECT_EQ(controller->SelectedPage(), "b");
    // Index 2 is page c, for which the tag has no variant, so the text returns to its base value.
    controller->SetSelectedIndex(2);
    EXPECT_EQ(TextAt("S/t"), "Get {0} gems");
}

// Colours, pictures and eases are only looked up when they are used; the fixture fails on any error that this logs.
TEST_F(Packages, EveryComponentOfTheGameShowsAllItsPagesAndTransitions) {
    for (const std::string& name : UiPackage::AvailableNames()) {
        for (const ItemDesc& item : UiPackage::Add(name).Description().items) {
            // The loader shows items of either kind; those without a component are finished after
            // this line.
            Stage::Instance().Root().AddChild(std::make_unique<Loader>())->SetUrl(item.url);
            if (!item.component) continue;
            const auto component = ShowScreen(UiPackage::CreateObjectFromUrl(item.url));
            for (const ControllerDesc& controller : item.component->controllers) {
                for (const auto& page : controller.pages)
                    component->GetController(controller.name)->SetSelectedPage(page);
            }
            for (const TransitionDesc& transition : item.component->transitions) {
                // Playing makes the transition use its targets and values; stopping at once avoids
                // waiting for it to run out.
                component->GetTransition(transition.name)->Play();
                component->GetTransition(transition.name)->Stop();
            }
        }
        // The items of one package share the stage and are cleared together before the next
        // package is added.
        Stage::Instance().Root().DisposeChildren();
        Step();
    }
}

TEST(Binder, RewritesAHeaderOnlyWhenItsClassesChangeAndFailsOnAFault) {
    const TempFolder folder;
    const auto header = folder / "out/P.h";
    const auto generate = [&](const std::string& children) {
        WriteFileAtomic(folder / "P.xml", "<package><component name='c'>\n" + children + "</component></package>");
        // The paths are quoted for the shell because they may contain spaces. The error output
        // goes to a file, so that the last check can read it.
        return std::system(("'" + (ProgramDir() / "tarvexo-binder").string() + "' '" + (folder / "out").string() +
                            "' '" + (AssetDir() / "ui").string() + "' '" + folder.Path().string() + "' 2>'" +
                            (folder / "errors").string() + "'")
                               .c_str());
    };
    ASSERT_EQ(generate("<text name='a'/><text name='default'/>"), 0);
    // A C++ keyword cannot be a member name, so the widget 'default' gets a trailing underscore.
    EXPECT_THAT(ReadFile(header), HasSubstr("Label> default_;"));
    // The file is dated an hour back so that a rewrite shows in its time even if the runs follow
    // within the clock's resolution.
    const auto longAgo = std::filesystem::last_write_time(header) - std::chrono::hours(1);
    std::filesystem::last_write_time(header, longAgo);

    // Nesting, order, position and an unnamed extra element change, but the named widgets keep
    // their types, so the header stays untouched. Below, 'a' turns from a text into an image,
    // which changes a member's type.
    ASSERT_EQ(generate("<row><text name='default' x='4'/><dot/><text name='a' index='7'/></row>"), 0);
    EXPECT_EQ(std::filesystem::last_write_time(header), longAgo);
    ASSERT_EQ(generate("<image name='a'/><text name='default'/>"), 0);
    EXPECT_NE(std::filesystem::last_write_time(header), longAgo);
    EXPECT_NE(generate("<text font='big'/>"), 0);
    EXPECT_THAT(ReadFile(folder / "errors"), HasSubstr("P.xml:2: "));
}

}  // namespace
}  // namespace tarvexo
