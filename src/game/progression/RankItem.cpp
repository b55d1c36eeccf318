/*
 * Lays out one row of a ranking on a background picture. The place, the player's data and the kind
 * of list are stored first, because the steps that add the parts read them from the members. The
 * background must be made before the rest: it gives the row its size and the middle line, and the
 * other parts are its children. The kind of list matters only for the scores, where the trial list
 * shows a survival time in place of a score.
 */
#include "game/progression/RankItem.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/LabelAtlas.h"
#include "game/data/CardView.h"
#include "game/progression/SurvivalTime.h"
#include "game/ui/Screen.h"
#include "game/util/Util.h"

namespace vexmoor {
namespace {

/// The head shows through a window in the row's background.
enum ZOrder { Z_HEAD_GROUND = -2, Z_HEAD = -1, Z_FRONT = 1 };

constexpr Color RUST{189, 78, 30};
constexpr int MEDALS = 3;
constexpr float LEVEL_WIDTH = 42, SCORE_WIDTH = 136;

} // namespace

bool RankItem::init(int place, const People& row, RankingLayer::RankLayerType listType)
{
    rank = place;
    player = row;
    type = listType;
    initWidgets();
    return true;
}

void RankItem::initWidgets()
{
    background = Sprite::create("RankingLayer_item.png");
    setContentSize(background->getContentSize());
    background->setPosition(getContentSize().center());
    addChild(background);
    middle = getContentSize().height / 2;

    Label* name = createNameLabel(player.Name);
    name->setTextColor({133, 89, 30});
    name->setPosition(314, middle - 2);
    background->addChild(name, Z_FRONT);

    addLeader();
    addPlace();
    addScores();
}

void RankItem::addLeader()
{
    addPicture("Rank_item_head_icon_bg.png", {230, middle}, Z_HEAD_GROUND);
    addPicture(CardView::getHeadResource(player.LeaderCamp, player.LeaderKind), {230, middle}, Z_HEAD)->setScale(0.8f);

    LabelAtlas* level = addNumber(background, Util::TtoS(player.LV), {271, middle - 38}, Anchor::CENTER);
    // Replaces the scale that addNumber set. Three digits start slightly smaller, and shrinkToFit
    // steps in only if the result is still too wide.
    level->setScale(player.LV < 100 ? 0.5f : 0.48f);
    shrinkToFit(level, LEVEL_WIDTH);
}

void RankItem::addPlace()
{
    // Places count from one: 1 to 3 have a picture named after the number, such as "rank_2.png".
    // From 4 on the place is written in digits, smaller from 10 so that two fit.
    if (rank <= MEDALS) {
        addPicture("rank_" + Util::TtoS(rank) + ".png", {110, middle - 2}, Z_FRONT)->setScale(1.2f);
        return;
    }
    auto* place =
        LabelAtlas::create(Util::TtoS(rank), "UI/BattlePreparing/RankingLayer/my_rank_number_atlas.png", {50, 50});
    place->setAnchorPoint(Anchor::CENTER);
    place->setCharacterOffset(-8);
    place->setScale(rank < 10 ? 1.1f : 0.9f);
    place->setPosition(110, middle - 5);
    background->addChild(place, Z_FRONT);
}

void RankItem::addScores()
{
    const auto addScore = [this](int value, float x) {
        // Anchored at the left, so a long number that has to shrink keeps its starting edge.
        LabelAtlas* label = addNumber(background, Util::TtoS(value), {x, middle - 2}, Anchor::LEFT);
        label->setColor(RUST);
        shrinkToFit(label, SCORE_WIDTH);
    };
    if (type == RankingLayer::RankLayerType::Trial) {
        auto* time = SurvivalTime::create(getContentSize().height, RUST);
        time->setTime(SurvivalTime::toText(player.SurviveTime));
        background->addChild(time, Z_FRONT);
    } else {
        addScore(player.Score, 548);
    }
    addPicture("rank_gs.png", {713, middle}, Z_FRONT);
    addScore(player.GearScore, 733);
}

Sprite* RankItem::addPicture(const std::string& frame, Vec2 position, int z)
{
    auto* picture = Sprite::create(frame);
    picture->setPosition(position);
    background->addChild(picture, z);
    return picture;
}

LabelAtlas* RankItem::addNumber(Node* parent, const std::string& digits, Vec2 position, Vec2 anchor)
{
    auto* label = LabelAtlas::create(digits, "UI/BattlePreparing/RankingLayer/rank_number.png", {30, 50});
    label->setAnchorPoint(anchor);
    label->setCharacterOffset(-3);
    label->setScale(NUMBER_SCALE);
    label->setPosition(position);
    parent->addChild(label, Z_FRONT);
    return label;
}

Label* RankItem::createNameLabel(const std::string& name)
{
    Label* label = Screen::createLabel({}, 26);
    label->setAlignment(TextAlign::Left);
    label->setVerticalAlignment(VerticalAlign::Center);
    label->setDimensions(228, 30);
    label->setAnchorPoint(Anchor::LEFT);
    // Set separately because the name is a narrow string, while createLabel takes its text wide.
    label->setString(name);
    return label;
}

void RankItem::shrinkToFit(Node* label, float width)
{
    // The bounding box includes the current scale and the content size does not, so the new scale
    // replaces the old one instead of multiplying it. For a limit of 42, a label 100 wide at scale
    // 0.5 measures 50 and gets 0.42; one 80 wide measures 40 and is left alone. Labels are never
    // enlarged, and one of zero width never reaches the division.
    if (label->getBoundingBox().size.width > width)
        label->setScale(width / label->getContentSize().width);
}

} // namespace vexmoor
