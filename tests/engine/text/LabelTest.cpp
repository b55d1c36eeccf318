/*
 * Checks how damaged bytes decode, where lines break, how large a label becomes and which pixels
 * it paints. The wrapping tests go through one helper that sets a text block and turns its placed
 * characters back into a plain string, so that a layout can be compared as text. The size tests
 * measure labels without drawing, while the drawing tests put nodes in the scene and read single
 * pixels back. The expected numbers follow from the font sizes, widths and positions set in each
 * test.
 */
#include "engine/text/Label.h"

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelAtlas.h"
#include "engine/text/Utf8.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

/// The text as it was set, with '|' between its lines.
std::string linesOf(std::string_view text, const TextStyle& style)
{
    TextBlock block;
    block.setStyle(style);
    block.setText(text);
    std::u32string lines;
    // Lines are told apart by the pen's height alone. The first character has no predecessor, so
    // no bar is put in front of it.
    const PlacedCharacter* previous = nullptr;
    for (const PlacedCharacter& character : block.getCharacters()) {
        if (previous && previous->pen.y != character.pen.y)
            lines += U'|';
        lines += character.code;
        previous = &character;
    }
    return Utf8::encode(lines);
}

using LabelTest = EngineTest;
using LabelDrawingTest = DrawingTest;

} // namespace

TEST(Utf8, DamageBecomesReplacementCharacters)
{
    EXPECT_EQ(Utf8::encode(Utf8::decode("aé名😀")), "aé名😀");
    // One damaged sequence gives one replacement character, however many bytes it has, and an
    // intact "z" after it survives. The second row holds an overlong form, a surrogate and a value
    // above U+10FFFF, none of which is valid UTF-8.
    const std::pair<const char*, std::u32string> cases[] = {
        {"\xE5\x90", U"\uFFFD"}, {"\xE5z", U"\uFFFDz"},       {"\x80z", U"\uFFFDz"},
        {"\xC0\x80", U"\uFFFD"}, {"\xED\xA0\x80", U"\uFFFD"}, {"\xF7\xBF\xBF\xBF", U"\uFFFD"}};
    for (const auto& [bytes, characters] : cases)
        EXPECT_TRUE(Utf8::decode(bytes) == characters) << testing::PrintToString(bytes);
}

TEST_F(LabelTest, WrapsByTheRulesOfChineseAndLatin)
{
    // At size 20 a full-width character takes 20 units, so four fill a line of 80. A comma may not
    // begin a line and an opening bracket may not end one, so a neighbour moves down or the
    // bracket does. Digits and words stay whole. A run of nothing but exclamation marks offers no
    // allowed break and is cut at the width.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五六", "一二三四|五六"}, {"一二三四，五", "一二三|四，五"}, {"一二三（四）", "一二三|（四）"},
        {"一二三1234", "一二三|1234"},     {"hello world", "hello|world"},    {"一\n二", "一|二"},
        {"！！！！！", "！！！！|！"}};
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(linesOf(text, {.fontSize = 20, .maxLineWidth = 80}), lines);
    // A line narrower than any character still takes one, so the breaking always advances.
    EXPECT_EQ(linesOf("一二", {.fontSize = 20, .maxLineWidth = 1}), "一|二");
}

TEST_F(LabelTest, TextTooLongForItsBoxShrinksAndThenEndsInAnEllipsis)
{
    // The box holds one line. Five characters need 100 units at size 20 but fit 80 at size 16.
    // Eight would need size 10, which is smaller than the shrinking goes, so the text is cut
    // instead.
    const TextStyle box{.fontSize = 20, .dimensions = {80, 22}};
    EXPECT_EQ(linesOf("一二三四五", box), "一二三四五");
    EXPECT_EQ(linesOf("一二三四五六七八", box), "一二三四…");
}

TEST_F(LabelTest, TakesTheSizeOfItsTextOrItsDimensions)
{
    Label* label = Label::create({"Arial", 30}, "一二\n三");
    // Two characters of 30 give the width 60, and two lines of 36 give the height 72. A line
    // height of 40 makes that 80, and a dimension of 0 later leaves the height to the text.
    EXPECT_EQ(label->getContentSize(), Size(60, 72));
    label->setLineHeight(40);
    EXPECT_EQ(label->getContentSize(), Size(60, 80));
    label->setDimensions(200, 0);
    label->setString("四");
    EXPECT_EQ(label->getContentSize(), Size(200, 40));
    EXPECT_THAT(missing(), testing::IsEmpty()) << "a family name quietly means the default font";

    EXPECT_EQ(Label::create({"fonts/gone.ttf", 30}, "一")->getContentSize(), Size(30, 36));
    EXPECT_THAT(missing(), testing::ElementsAre("file fonts/gone.ttf"));
}

TEST_F(LabelDrawingTest, PaintsShadowOutlineAndFillInOneCall)
{
    Label* block = Label::create({"", 100}, "█");
    // The fill spans roughly 250 to 350, the outline widens that to 240 to 360, and the shadow
    // lies 30 further right. So 245 is outline, 375 is shadow only, and 235 is untouched.
    block->setPosition(300, 300);
    block->setTextColor(Color::RED);
    block->enableOutline(withAlpha(Color::GREEN), 10);
    block->enableShadow(withAlpha(Color::BLUE), {30, 0});
    scene()->addChild(block);
    Label* other = Label::create({"", 20}, "别的");
    other->setPosition(600, 300);
    scene()->addChild(other);

    const auto expectPainted = [] {
        EXPECT_EQ(pixelAt({300, 300}), Color::RED);
        EXPECT_EQ(pixelAt({245, 300}), Color::GREEN);
        EXPECT_EQ(pixelAt({375, 300}), Color::BLUE);
        EXPECT_EQ(pixelAt({235, 300}), Color::BLACK);
    };
    expectPainted();
    EXPECT_EQ(Director::getInstance()->getRenderer()->getBatches().size(), 1u);

    // A new context has lost its textures, so the notification has to come before the next
    // drawing. The same pixels must then appear.
    ASSERT_TRUE(Director::getInstance()->getView()->recreateContext());
    Director::getInstance()->notifyContextRecreated();
    expectPainted();
}

TEST_F(LabelDrawingTest, DigitsComeFromTheirCells)
{
    const std::string strip = dataFolder.path() + "/digits.png";
    // The strip has two cells of 10 by 10, red for 0 and blue for 1.
    Image image{.width = 20, .height = 10};
    for (int pixel = 0; pixel < 200; ++pixel) {
        const Color color = pixel % 20 < 10 ? Color::RED : Color::BLUE;
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, 255});
    }
    ASSERT_TRUE(image.savePng(strip));

    auto* number = LabelAtlas::create("170", strip, {10, 10});
    number->setCharacterOffset(2);
    number->setPosition(100, 100);
    scene()->addChild(number);
    // Three cells of 10 and two gaps of 2 make 34. The cells begin at 100, 112 and 124, so the
    // samples fall inside each, and the absent 7 still keeps its place.
    EXPECT_EQ(number->getContentSize(), Size(34, 10));
    EXPECT_EQ(pixelAt({105, 105}), Color::BLUE);
    EXPECT_EQ(pixelAt({117, 105}), Color::BLACK) << "the strip has no 7";
    EXPECT_EQ(pixelAt({131, 105}), Color::RED);
}
