/*
 * Loads widget trees from JSON layouts and checks them by their names, boxes, descriptions and
 * painted pixels. The fixture points the asset root at a temporary folder with two swatches, and a
 * helper wraps each test's widgets in a root, writes the file, loads it and shows it. Tests then
 * find widgets by name and drive them by touch or by setter. The last test feeds the reader files
 * that are absent or malformed and expects an empty widget and one report each.
 */
#include "engine/widgets/LayoutReader.h"

#include "engine/scene/Layer.h"
#include "engine/storage/FileUtils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "support/Swatch.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LayoutReaderTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // Layouts name their pictures without a folder, so the root must point here before
        // anything is loaded.
        FileUtils::setAssetRoot(dataFolder.path());
        writeSwatch(dataFolder, "red.png", Color::RED, 40);
        writeSwatch(dataFolder, "blue.png", Color::BLUE, 40);
    }

    // The argument is the inside of a JSON array: objects with commas between them and no brackets
    // around them. The file name is fixed, so a test can load the same layout again, and a second
    // call would overwrite it.
    Widget* showLayout(const std::string& children)
    {
        dataFolder.write("ui.ExportJson", R"({"root": {"type": "Layout", "children": [)" + children + "]}}");
        Widget* root = LayoutReader::load("ui.ExportJson");
        scene()->addChild(root);
        return root;
    }
};

} // namespace

TEST_F(LayoutReaderTest, BuildsATreeThatIsPlacedClippedAndFoundByName)
{
    // The view shows the top of its content, so the content lies 200 below the view's corner. The
    // picture's centre is then at 100 + 100 = 200 across and 100 + 250 - 200 = 150 up. Its right
    // half passes the view's edge at 200 and is clipped, which is why 210 is black.
    Widget* root = showLayout(R"(
        {"type": "ScrollView", "position": [100, 100], "size": [100, 100], "innerSize": [100, 300], "fill": "#00ff00",
         "children": [{"type": "ImageView", "name": "deep", "tag": 7, "image": "red.png", "position": [100, 250]}]})");
    Widget* deep = Widget::seekByName(root, "deep");
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->getWorldBox(), Rect(180, 130, 40, 40));
    EXPECT_EQ(deep->getTag(), 7);
    EXPECT_EQ(pixelAt({150, 150}), Color::GREEN);
    EXPECT_EQ(pixelAt({190, 150}), Color::RED);
    EXPECT_EQ(pixelAt({210, 150}), Color::BLACK);

    EXPECT_NE(Widget::findByName(LayoutReader::load("ui.ExportJson"), "deep"), deep) << "each load is a new tree";
    EXPECT_EQ(Widget::seekByName(root, "absent"), nullptr);
    // The failed seek is what puts the name in the list of missing things.
    EXPECT_THAT(missing(), ElementsAre("widget absent"));
}

TEST_F(LayoutReaderTest, AButtonShowsItsState)
{
    Widget* root = showLayout(R"(
        {"type": "Button", "name": "tab", "image": "red.png", "pressed": "blue.png", "position": [100, 100]},
        {"type": "Button", "name": "plain", "image": "red.png", "position": [200, 100]})");
    down({100, 100});
    EXPECT_EQ(pixelAt({100, 100}), Color::BLUE);
    NodeDescription description;
    Widget::seekByName(root, "tab")->describe(description);
    // The description names the normal picture even while the pressed one is showing.
    EXPECT_EQ(description.frame, "red.png");
    EXPECT_TRUE(description.touch);
    up({100, 100});
    EXPECT_EQ(pixelAt({100, 100}), Color::RED);

    down({200, 100});
    // With no pressed picture, the normal one is darkened instead, here from 255 to 200.
    EXPECT_EQ(pixelAt({200, 100}), (Color{200, 0, 0}));
    up({200, 100});
    dynamic_cast<Button&>(*Widget::seekByName(root, "plain")).setBright(false);
    // A button that is not bright is drawn without colour but not black, so its three channels
    // must be equal and above zero.
    const Color grey = pixelAt({200, 100});
    EXPECT_TRUE(grey.r > 0 && grey.r == grey.g && grey.g == grey.b);
}

TEST_F(LayoutReaderTest, ABarFillsItsShareFromEitherSide)
{
    // Both bars are centred on 100 and 200 wide, so they span 0 to 200 and a quarter is 50. The
    // first is filled from 0 to 50, the second from 150 to 200, and the samples lie 5 to each side
    // of those edges.
    Widget* root = showLayout(R"(
        {"type": "LoadingBar", "name": "bar", "image": "red.png", "size": [200, 20], "position": [100, 50], "percent": 25},
        {"type": "LoadingBar", "image": "blue.png", "slice": true, "size": [200, 20], "position": [100, 100],
         "percent": 25, "fromRight": true})");
    EXPECT_EQ(pixelAt({45, 50}), Color::RED);
    EXPECT_EQ(pixelAt({55, 50}), Color::BLACK);
    EXPECT_EQ(pixelAt({145, 100}), Color::BLACK);
    EXPECT_EQ(pixelAt({155, 100}), Color::BLUE);

    auto& bar = dynamic_cast<LoadingBar&>(*Widget::seekByName(root, "bar"));
    bar.setPercent(250);
    EXPECT_EQ(bar.getPercent(), 100);
    // NaN compares false with both limits, so it would slip through an ordinary clamp. It has to
    // become 0.
    bar.setPercent(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(bar.getPercent(), 0);
}

TEST_F(LayoutReaderTest, AMissingOrMalformedFileIsReportedByName)
{
    // The result is never null here, so a caller can go on with an empty widget.
    EXPECT_NE(LayoutReader::load("gone.ExportJson"), nullptr);
    EXPECT_THAT(missing(), ElementsAre("file gone.ExportJson"));

    for (int number = 0;
         const char* damaged :
         {"", "[]", "{}", R"({"root": {"type": "Dial"}})", R"({"root": {"type": "Text", "size": [1]}})",
          R"({"root": {"type": "Layout", "color": "#zzzzzz"}})", R"({"root": {"type": "Layout", "children": [3]}})"}) {
        // A fresh name for each text ties the report to its own file. The list must hold that one
        // name only, because reading it also empties it.
        const std::string name = std::to_string(++number) + ".ExportJson";
        dataFolder.write(name, damaged);
        // A fault deep in the tree discards the whole tree: the last text has a valid root, yet
        // nothing of it is kept.
        EXPECT_EQ(LayoutReader::load(name)->getChildrenCount(), 0);
        EXPECT_THAT(missing(), ElementsAre(HasSubstr(name))) << damaged;
    }
}
