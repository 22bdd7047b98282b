/*
 * Checks how XML templates become nodes and components, how their mistakes are reported and how a
 * catalogue gives assets their addresses. A small component of the tests' own, registered under an
 * element name, shows whether attributes and node references reach its fields. Tests write
 * templates into the content, spawn or build them, and then read the nodes or the logged errors.
 * Loading by address answers later, through a callback tied to an owner.
 */
#include "engine/scene/Fields.h"
#include "support/EngineFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Dial final : Component {
    // Ties the attribute names to the members. Linked may be left out, while a Dial without its
    // Needle is refused.
    void Fields(FieldList& fields) override {
        fields("Needle", needle);
        fields("Speed", speed);
        fields("Tint", tint);
        fields.Optional("Linked", linked);
    }

    Handle<Node> needle;
    float speed = 1;
    Color tint;
    std::vector<Handle<Dial>> linked;
};
// Registered as a global, so the element is known before the first test runs.
const RegisterComponent<Dial> DialType("Dial");

using TemplateTest = EngineFixture;

TEST_F(TemplateTest, UsesAnotherWithParametersAndEdits) {
    content.Write("constants.xml", R"(<Constants><Param name="red" value="#ff0000"/></Constants>)");
    content.Write("templates/kit/Dial.xml", R"(<Dial Needle="Needle" Speed="$speed" Tint="$red">
        <Param name="speed" value=""/><Node name="Needle"/><Node name="Boost" if="$speed"/></Dial>)");
    // Plain gives no speed, so it keeps the default of 1 and gets no Boost node. The Dial element
    // inside Fast adds to the component that the template already has instead of making a second
    // one.
    Node& panel = Spawn(R"(<Node>
        <Use template="kit/Dial" name="Plain"><Edit path="Needle" rot="45"/></Use>
        <Use template="kit/Dial" name="Fast" speed="3"><Dial Linked="../Plain"/></Use></Node>)");

    const Dial &plain = *panel.Find("Plain")->Get<Dial>(), &fast = *panel.Find("Fast")->Get<Dial>();
    EXPECT_EQ(plain.speed, 1);
    EXPECT_EQ(plain.needle->LocalRotation(), 45);
    EXPECT_EQ(plain.GetNode().Find("Boost"), nullptr);
    EXPECT_EQ(fast.speed, 3);
    EXPECT_EQ(fast.tint, (Color{1, 0, 0}));
    // The path is looked up from the node that holds the Dial, so two uses of one template do not
    // share a needle.
    EXPECT_EQ(fast.needle, panel.Find("Fast/Needle"));

    // A reference within the cloned subtree must lead to the copy's own node.
    const Dial& copy = *fast.GetNode().Clone(&panel).Get<Dial>();
    EXPECT_EQ(copy.needle, copy.GetNode().Find("Needle"));
    EXPECT_EQ(copy.linked.at(0), &plain) << "a reference out of the cloned subtree stays";
}

TEST_F(TemplateTest, MistakesAreReportedWithFileAndLine) {
    // A Needle of "." is the node itself and valid, which leaves the misspelt field or the wrong
    // value as the one mistake. No match and two matches for a path give the same message.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Dial/>)", "needs Needle"},
        {R"(<Dial Needle="." Sped="2"/>)", "no field Sped"},
        {R"(<Dial Needle="." Speed="fast"/>)", "Speed cannot be"},
        {R"(<Dial Needle="Nowhere"/>)", "exactly one node"},
        {R"(<Dial Needle="A"/><Node name="A"/><Node name="A"/>)", "exactly one node"},
        {R"(<Dail/>)", "no component <Dail>"},
        {R"(<Node layer="Sky"/>)", "layer cannot be"},
        {R"(<Node pos="$where"/>)", "no parameter or constant $where"},
        {R"(<Use template="Missing"/>)", "cannot use"},
        {R"(<Node name=A/>)", "attribute"},
    };
    for (const auto& [element, problem] : cases) {
        SCOPED_TRACE(element);
        EXPECT_FALSE(Build(fmt::format("<Node>\n{}\n</Node>", element)));
        EXPECT_THAT(log.TakeErrors(), testing::AllOf(HasSubstr(".xml:2: "), HasSubstr(problem)));
    }

    // The load has to end with an error instead of going round for ever.
    content.Write("templates/Loop.xml", R"(<Use template="Loop"/>)");
    EXPECT_FALSE(Template::Load("Loop"));
    EXPECT_THAT(log.TakeErrors(), HasSubstr("uses itself"));
}

TEST_F(TemplateTest, AddressesAndLabelsFollowTheCatalogue) {
    content.Write("catalogue.xml", R"(<Catalogue>
        <Rule address="UI/*.prefab" kind="template" source="screens/*"/>
        <Rule address="*.prefab" kind="template" source="*"/>
        <Label name="all" address="*"/></Catalogue>)");
    content.Write("templates/screens/Title.xml", "<Node/>");
    content.Write("templates/Car.xml", "<Node/>");
    Restart();
    // Title appears once, under UI/, although the general rule comes after it with a source of *.
    EXPECT_THAT(Assets::Get().Addresses("all"), ElementsAre("Car.prefab", "UI/Title.prefab"));

    Object owner;
    auto leaver = std::make_unique<Object>();
    std::vector<bool> results;
    const auto note = [&](AssetPtr asset) { results.push_back(asset != nullptr); };
    Assets::Get().Load(owner, "UI/Title.prefab", note);
    Assets::Get().Load(owner, "UI/Missing.prefab", note);
    Assets::Get().Load(*leaver, "Car.prefab", note);
    // The owner is gone before the answer is due, so Car's callback is dropped and two results
    // arrive, not three.
    leaver.reset();
    // Even an asset that exists is not handed over within Load itself; a missing one later arrives
    // as null.
    EXPECT_TRUE(results.empty());
    RunFrames();
    EXPECT_THAT(results, ElementsAre(true, false));
}

}  // namespace
