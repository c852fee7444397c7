/*
 * Builds object trees from XML templates and checks the result, from fields and references to
 * animations. Two small components describe their fields and operations by name, which lets markup
 * fill them in. The fixture writes one shared template file, and tests instantiate from it or from
 * inline XML. They then look at component state, clone the objects, or let time pass so that
 * animators run.
 */
#include "runtime/engine/templates/template.h"

#include <gmock/gmock.h>

#include "runtime/engine/resources/resources.h"
#include "runtime/engine/scene/scene.h"
#include "runtime/engine/templates/fields.h"
#include "runtime/engine/tween/animator.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct TestKnob : Component {
    static void Describe(FieldList& fields) {
        // The strings are the attribute names used in markup. A name missing here is reported as
        // an unknown attribute.
        fields.Add("caption", &TestKnob::caption).Add("color", &TestKnob::color).Add("onTurn", &TestKnob::onTurn);
    }

    std::string caption;
    Color color;
    Event<> onTurn;
};

struct TestPage : Component {
    static void Describe(FieldList& fields) {
        fields.Add("size", &TestPage::size)
            .Add("ok", &TestPage::ok)
            .Add("parts", &TestPage::parts)
            .Add("row", &TestPage::row)
            .Operation("Count", &TestPage::Count);
    }
    // Takes a copy of the caption at creation time, which shows whether fields and references were
    // already filled in when the hook ran. Some templates have no ok object, so the handle may be
    // empty.
    void OnCreated() override { captionAtCreation = ok ? ok->caption : ""; }
    void Count() { ++count; }

    int size = 0;
    Handle<TestKnob> ok;
    std::vector<Handle<SceneObject>> parts;
    TemplatePtr row;
    std::string captionAtCreation;
    int count = 0;
};

// Registration lets the type names serve as elements in the templates below.
TARVEXO_COMPONENT(TestKnob);
TARVEXO_COMPONENT(TestPage);

class TemplateTest : public EngineFixture {
protected:
    TemplateTest() {
        WriteAsset("templates/test.xml", R"xml(<templates>
          <template path="Test/Knob">
            <param name="title"/><param name="tint" default="#ff0000"/>
            <TestKnob caption="[$(title)]" color="$(tint)"/>
            <object name="inside"><slot/><object name="last"/></object>
          </template>
          <template path="Test/Row" base="Test/Knob" title="row" tag="Row"/>
          <template path="Test/Page">
            <TestPage size="3" parts="inside/badge ." row="Test/Row"/>
            <object name="body" position="1 2" active="false">
              <include template="Test/Knob" name="ok" title="OK" scale="2">
                <TestKnob onTurn="Count"/>
                <TestKnob name="badge" caption="new" rotation="90"/>
              </include>
            </object>
          </template>
          <template path="Test/Loop"><include template="Test/Loop"/></template>
        </templates>)xml");
    }
};

TEST_F(TemplateTest, BuildsIncludesFieldsReferencesAndWiringBeforeAnyHookRuns) {
    SceneObject& root = Instantiate("Test/Page");
    TestPage& page = root.Require<TestPage>(".");
    EXPECT_EQ(root.Name(), "Page(Clone)");
    EXPECT_EQ(page.size, 3);
    // The markup never sets ok: the empty reference was bound to the object of that name. The
    // brackets come from the caption pattern around the title parameter.
    EXPECT_EQ(page.captionAtCreation, "[OK]");
    EXPECT_EQ(page.ok->color, Color::Red());
    EXPECT_EQ(page.ok->Object().WorldScale(), Vec3(2));
    EXPECT_EQ(page.ok->Object().Position(), Vec3(1, 2, 0));
    // The knob sits below body, which the template makes inactive.
    EXPECT_FALSE(page.ok->IsRunning());

    // The slot stands before last, so the badge put into it becomes the first child.
    SceneObject& badge = root.Require("body/ok/inside").Child(0);
    EXPECT_EQ(badge.LocalAngles(), Vec3(0, 0, 90));
    EXPECT_EQ(page.parts, (std::vector<Handle<SceneObject>>{badge, root}));
    // Count was named on the knob but is offered by the page, an ancestor, where the search
    // upwards finds it.
    page.ok->onTurn();
    EXPECT_EQ(page.count, 1);

    // The row takes its knob from the base template and supplies title and tag itself. Its object
    // is named after the last part of the template path.
    SceneObject& row = page.row->Instantiate(&root);
    EXPECT_EQ(row.Path(), "Page(Clone)/Row(Clone)");
    EXPECT_EQ(row.Tag(), "Row");
    EXPECT_EQ(row.Require<TestKnob>(".").caption, "[row]");
}

TEST_F(TemplateTest, ACloneTakesCurrentValuesAndPointsIntoItself) {
    TestPage& page = Instantiate("Test/Page").Require<TestPage>(".");
    SceneObject& outsider = SceneObject::Make("outsider");
    page.ok->caption = "changed";
    // Replaces the reference to the page itself with one outside the tree about to be cloned.
    page.parts[1] = outsider;

    TestPage& copy = page.Object().Clone().Require<TestPage>(".");
    // The copy receives the current values before its creation hook runs, so it sees the changed
    // caption and not the one in the template.
    EXPECT_EQ(copy.captionAtCreation, "changed");
    // References that pointed inside the source tree now point to the matching objects in the
    // copy, while the one to the outsider is kept.
    EXPECT_TRUE(copy.ok->Object().IsWithin(copy.Object()));
    EXPECT_TRUE(copy.parts[0]->IsWithin(copy.Object()));
    EXPECT_EQ(copy.parts[1], &outsider);
    copy.ok->onTurn();
    EXPECT_EQ(std::pair(page.count, copy.count), std::pair(0, 1));

    // Cloning the knob alone leaves the page outside the copied tree, so the copied listener still
    // calls the original page.
    page.ok->Object().Clone().Require<TestKnob>(".").onTurn();
    EXPECT_EQ(page.count, 1);
}

TEST_F(TemplateTest, AMistakeNamesItsFileAndLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<TestPage size=3/>)", "bad.xml:2: "},
        {R"(<Nothing/>)", "bad.xml:2: unknown component <Nothing>"},
        {R"(<thing/>)", "bad.xml:2: unknown element <thing>"},
        {R"(<TestPage sise="3"/>)", "bad.xml:2: sise: <TestPage> has no such attribute"},
        {R"(<TestPage size="3x"/>)", "bad.xml:2: size: \"3x\" is not a whole number"},
        {R"(<object position="1 2 3 4"/>)", "bad.xml:2: position: "},
        {R"(<TestPage ok="nobody"/>)", "bad.xml:2: ok: \"nobody\" is not an object"},
        {R"(<TestPage ok="."/>)", "bad.xml:2: ok: \".\" lacks the component"},
        {R"(<TestPage row="Test/Absent"/>)", "bad.xml:2: row: \"Test/Absent\""},
        {R"(<TestKnob onTurn="Count"/>)", "bad.xml:2: onTurn: no component here or above offers Count"},
        {R"x(<TestKnob caption="$(who)"/>)x", "bad.xml:2: unknown parameter"},
        {R"(<include template="Test/Knob"/>)", "bad.xml:2: the parameter title needs a value"},
        {R"(<include template="Test/Row" titel="x"/>)", "bad.xml:2: \"Test/Row\" has no parameter titel"},
        {R"(<include template="Test/Loop"/>)", "test.xml:17: this template includes itself"},
        {R"(<Animator><clip><track property="size" keys="1: 1"/></clip></Animator>)", "bad.xml:2: \"bad\" has no size"},
        {R"(<Animator><clip><track property="x" keys="1: 1; 0: 0"/></clip></Animator>)", "bad.xml:2: keys must"},
    };
    for (const auto& [line, message] : cases) {
        const std::string xml = std::string("<template>\n") + line + "\n</template>";
        // Parsing and building share the lambda because a mistake may surface in either.
        EXPECT_THAT([&] { Template::FromXml(xml, "bad.xml")->Instantiate(); },
                    ::testing::ThrowsMessage<TemplateError>(HasSubstr(message)));
        // Objects built before the mistake was met must be gone again, including the root.
        EXPECT_THAT(Scene::Roots(), IsEmpty());
    }
}

TEST_F(TemplateTest, ABrokenFileIsLoggedAndTheOthersStillLoad) {
    // The file ends with both elements open. It is logged once with its line; loading its template
    // then gives null, and instantiating it throws.
    WriteAsset("templates/cut.xml", "<templates>\n<template path=\"Test/Cut\">");
    ExpectError("cut.xml:2");
    EXPECT_FALSE(Resources::Load<Template>("Test/Cut"));
    EXPECT_TRUE(Resources::Load<Template>("Test/Page"));
    EXPECT_THROW(Instantiate("Test/Cut"), TemplateError);
}

TEST_F(TemplateTest, AnEffectPlaysToItsEndAndAgainWhenReactivated) {
    SceneObject& effect = Template::FromXml(R"(<template>
        <TestPage/>
        <Animator onEnd="Count"><clip end="hide">
          <track target="star" property="position" keys="0: 0 0; 0.5: 2 4; 1: 6 4 InQuad"/>
          <track target="star" property="alpha" keys="0: 1; 1: 0"/>
        </clip></Animator>
        <TestKnob name="star" color="#ff0000" position="0 0 5"/>
      </template>)")
                              ->Instantiate();
    const TestKnob& star = effect.Require<TestKnob>("star");
    for (int run = 1; run <= 2; ++run) {
        // Does nothing on the first run. On the second it restarts the clip and applies its first
        // keys at once, so alpha is back at 1 before time passes.
        effect.SetActive(true);
        EXPECT_EQ(star.color, Color::Red());
        Wait(0.75);
        // 0.75 s is halfway between the last two keys. InQuad turns 0.5 into 0.25, so x is 2 + 4 *
        // 0.25 = 3 and y stays 4. The keys name no z, which keeps its 5.
        EXPECT_LT(glm::distance(star.Object().LocalPosition(), Vec3(3, 4, 5)), 1e-3f);
        Wait(0.25);
        EXPECT_EQ(star.color, Color::Red().WithAlpha(0));
        // The clip is set to hide its object at the end, which also readies it for the next
        // activation.
        EXPECT_FALSE(effect.IsActive());
        EXPECT_EQ(effect.GetComponent<TestPage>()->count, run);
    }
}

TEST_F(TemplateTest, AClipFromASetHandsOverToTheNextWhichLoops) {
    WriteAsset("animations/spin.xml", R"(<clips>
        <clip name="wait" length="0.5" next="spin"/>
        <clip name="spin" end="loop"><track property="rotation" keys="0: 0; 1: 360"/></clip>
      </clips>)");
    SceneObject& original =
        Template::FromXml(R"(<template><Animator><clips set="spin"/></Animator></template>)")->Instantiate();
    // Playing the clone shows that the clip set is carried over by cloning.
    const Animator& animator = original.Clone().Require<Animator>(".");
    Wait(1.75);
    EXPECT_EQ(animator.CurrentClip(), "spin");
    // After 0.5 s of waiting, 1.25 s remain for the one-second spin. Normalized time keeps
    // counting across loops, while the angle comes from the quarter turn in the current one.
    EXPECT_NEAR(animator.NormalizedTime(), 1.25f, 1e-3f);
    EXPECT_NEAR(animator.Object().LocalAngles().z, 90, 0.1f);
}

}  // namespace
}  // namespace tarvexo
