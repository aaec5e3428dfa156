/*
 * Writes small XML layouts, loads them into a stage and checks where nodes end up, how styles
 * merge and what errors say. Each test passes its markup to open, which stores it under one fixed
 * name, adds the loaded tree to the scene and centres it. Shared styles come from a second file
 * that a test writes before opening the layout.
 */
#include "platform/StageFixture.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/ListView.h"

namespace tovrane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LayoutTest : public StageFixture {
protected:
    Node& open(const std::string& body) {
        writeFile("ccs/Test.csb", "<Layout>" + body + "</Layout>");
        Node& root = scene().addChild(loadLayout("ccs/Test.csb"));
        root.centerOnScreen();
        return root;
    }
};

TEST_F(LayoutTest, GroupsFollowTheEdgesOfEveryScreen) {
    writePicture("sky.png", 75, 100);
    // The bar sits 617 above the centre of a 1334 high screen, 50 below the top, and keeps that
    // distance. The stretched group keeps its margin of 100 at the bottom, so the corner stays at
    // 100 + 20. Its x is 375 + 350 - 10 = 715.
    for (const int height : {1125, 1334, 1625}) {
        stage.resize({0, 0, 750, height});
        const Node& root = open(R"(
            <Image name="sky" image="sky.png" fill="cover"/>
            <Node name="bar" at="0,617" pin="top"/>
            <Node size="700,1134" stretch="1"><Node name="corner" from="bottom-right" at="-10,20"/></Node>)");

        EXPECT_THAT(root.find("bar").worldPosition(), IsAt(375, height - 50));
        EXPECT_THAT(root.find("corner").worldPosition(), IsAt(715, 120));
        // The picture is 75 by 100; at these heights the height decides the scale, as 75% of it
        // still covers the width of 750.
        EXPECT_EQ(root.find("sky").size(), Size(height * 0.75, height));
    }
}

TEST_F(LayoutTest, ChildrenKeepTheirPlaceWhenTheirParentGrows) {
    const Node& root = open(R"(<Node name="tip" size="100,100"><Node name="foot" from="bottom" at="0,10"/></Node>)");
    root.find("tip").setSize({300, 200});
    // Anchored to the middle of the bottom edge, the child moves from x 50 to 150 as the parent
    // widens to 300, and keeps its 10 above the edge.
    EXPECT_THAT(root.find("tip/foot").position(), IsAt(150, 10));
}

TEST_F(LayoutTest, StylesMergeAndCarryChildrenWithParameters) {
    // A style's attributes double as parameters for its children: unit has a default that the user
    // of the style can override, and count is handed on through the nested style.
    writeFile("ccs/styles.csb", R"(<Styles>
        <Style id="big" fontSize="40" color="#ff000080"/>
        <Style id="captioned" unit="个"><Label name="caption" style="big" text="${count}$unit"/></Style>
        <Style id="pair" style="captioned"><Node name="inner" style="captioned" count="$count" unit="层"/></Style>
    </Styles>)");
    const Node& root = open(R"(
        <Style id="small" fontSize="10"/>
        <Button name="ok" style="big small" color="1,2,3" text="确\n定"/>
        <Node name="pair" style="pair" count="3"/>)");

    auto& button = root.find<Button>("ok");
    // The raw string holds a backslash and an n, which the layout turns into the real line break
    // expected here.
    EXPECT_EQ(button.shownText(), "确\n定");
    // Later styles win over earlier ones, so small's 10 replaces big's 40, and the button's own
    // colour beats both.
    EXPECT_EQ(button.title().fontSize(), 10);
    EXPECT_EQ(button.color(), (Color{1, 2, 3}));
    EXPECT_EQ(root.find<Label>("pair/caption").text(), "3个");
    EXPECT_EQ(root.find<Label>("inner/caption").text(), "3层");
    // The last two hex digits are the opacity: 80 is 128.
    EXPECT_EQ(root.find("caption").color(), (Color{255, 0, 0, 128}));
}

TEST_F(LayoutTest, CopiesAreIndependent) {
    const Node& first = open(R"(<List name="list" size="100,100"><Label name="row" text="甲"/></List>)");
    first.find<Label>("row").setText("乙");
    first.find<ListView>("list").add();

    // Loads the same file again without rewriting it, so changes made to the first tree would show
    // if both shared nodes.
    const auto second = loadLayout("ccs/Test.csb");
    EXPECT_EQ(second->find<Label>("row").text(), "甲");
    EXPECT_EQ(second->find<ListView>("list").itemCount(), 1U);
}

TEST_F(LayoutTest, MistakesNameTheLayoutAndTheCause) {
    writeFile("ccs/styles.csb", R"(<Styles><Style id="loop"><Node style="loop"/></Style>
                                           <Style id="needy" name="$what"/></Styles>)");
    // Each message must contain the layout's path and the given fragment. Loading throws before
    // anything is added to the scene, so failed cases leave no nodes behind.
    const std::pair<const char*, const char*> cases[] = {
        {"<Picture/>", "Picture"},
        {R"(<Node txt="a"/>)", "txt"},
        {R"(<Node at="1"/>)", "at=\"1\""},
        {R"(<Label outline="#12 2"/>)", "outline"},
        {R"(<Node style="plain"/>)", "plain"},
        {R"(<Node style="loop"/>)", "itself"},
        {R"(<Node style="needy"/>)", "what"},
        {"\n<Node>", "line 2"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { open(mistake.first); },
                    ThrowsMessage<Failure>(AllOf(HasSubstr("ccs/Test.csb"), HasSubstr(mistake.second))));

    open(R"(<Node name="group"/>)");
    // Lookups report the layout too, long after it was loaded.
    EXPECT_THAT([&] { scene().find("group/btn_ok"); },
                ThrowsMessage<Failure>(AllOf(HasSubstr("ccs/Test.csb"), HasSubstr("btn_ok"))));
    // A node of the wrong type is an error, not a null result.
    EXPECT_THROW(scene().find<Button>("group"), Failure);
}

}  // namespace
}  // namespace tovrane
