/*
 * Loads the banner's layout and keeps pointers to its two pictures, which init neither shows,
 * hides nor times.
 */
#include "game/battle/hud/BattleBeginInforLayer.h"

#include "engine/widgets/Widget.h"
#include "game/ui/Screen.h"

namespace vexmoor {

bool BattleBeginInforLayer::init()
{
    Widget* root = Screen::loadLayout(this, "Game/StageBeginLayer/StageBeginLayer_1.ExportJson");
    m_ptrPrepareImage = Screen::find(root, "Image_prepare");
    m_ptrFightImage = Screen::find(root, "Image_fight");
    return true;
}

} // namespace vexmoor
