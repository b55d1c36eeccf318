/*
 * Turns a count of seconds into minute and second texts and shows them with their unit pictures.
 * The text can be used without the node; setTime needs the two number labels that init creates.
 */
#include "game/progression/SurvivalTime.h"

#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "game/progression/RankItem.h"
#include "game/util/Util.h"

namespace vexmoor {
namespace {

/// What the minutes may take between the name and their unit.
constexpr float MINUTES_WIDTH = 44;

std::string twoDigits(int number)
{
    return (number < 10 ? "0" : "") + Util::TtoS(number);
}

} // namespace

// Minutes are not split into hours: 754 gives "12" and "34", 5 gives "00" and "05", and 7200 gives
// "120" and "00".
SurvivalTime::TimeText SurvivalTime::toText(int seconds)
{
    return {twoDigits(seconds / 60), twoDigits(seconds % 60)};
}

bool SurvivalTime::init(float rowHeight, Color color)
{
    setPositionY(rowHeight / 2);
    // Passes the node's colour on to the digits and the unit pictures.
    setCascadeColorEnabled(true);
    setColor(color);

    minutes = RankItem::addNumber(this, {}, {565, -5}, Anchor::CENTER);
    seconds = RankItem::addNumber(this, {}, {625, -5}, Anchor::CENTER);
    const auto addUnit = [this](const char* picture, Vec2 position, float scale) {
        auto* unit = Sprite::create(picture);
        unit->setPosition(position);
        unit->setScale(scale);
        addChild(unit);
    };
    addUnit("minite_text.png", {590, 0}, 0.9f);
    addUnit("second_text.png", {652, -1}, 0.95f);
    return true;
}

void SurvivalTime::setTime(const TimeText& time)
{
    minutes->setString(time.first);
    // Only the minutes can outgrow two digits.
    RankItem::shrinkToFit(minutes, MINUTES_WIDTH);
    seconds->setString(time.second);
}

} // namespace vexmoor
