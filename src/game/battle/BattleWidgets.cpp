/*
 * Builds or finds battle widgets and returns them already configured, leaving the callers to
 * supply names, places and numbers.
 */
#include "game/battle/BattleWidgets.h"

#include "engine/armature/Armature.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/widgets/TextAtlas.h"
#include "game/ui/Screen.h"

namespace vexmoor::BattleWidgets {

bool isNarrowScreen()
{
    return Screen::narrowScale() < 1;
}

TextAtlas* findDigits(Node* root, const char* name, float spacing, int number)
{
    auto* label = Screen::find<TextAtlas>(root, name);
    label->setCharacterOffset(spacing);
    Screen::setNumber(label, number);
    return label;
}

ProgressTimer* createFillBar(Sprite* picture)
{
    ProgressTimer* bar = ProgressTimer::create(picture);
    bar->setType(ProgressTimer::Type::Bar);
    // With the midpoint at the left edge and change along x alone, the bar grows rightwards at
    // full height: at 40 percent a picture 200 wide shows its left 80.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setAnchorPoint(Anchor::LEFT);
    return bar;
}

Armature* addFightAnimation(Node* parent, Vec2 position, int z)
{
    Armature* banner = Armature::create("NewAnimation");
    banner->setPosition(position);
    banner->setVisible(false);
    parent->addChild(banner, z);
    return banner;
}

} // namespace vexmoor::BattleWidgets
