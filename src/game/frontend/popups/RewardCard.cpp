/*
 * Gives a card and plays its reveal as two separate steps, so a caller can do the first without
 * the second. Both work on the current hub, which must exist.
 */
#include "game/frontend/popups/RewardCard.h"

#include "game/cards/draw/DrawCardEffectLayer.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"

namespace vexmoor::RewardCard {

CardView* give(Card* card)
{
    MainMenuScene::s_ptrMainMenu->createCacheArmature(card->m_ptrUnit);
    return Screen::giveCard(card);
}

void reveal(CardView* view)
{
    // create() takes no arguments, so the view and the draw type go into these statics first.
    DrawCardEffectLayer::s_CardView.emplace_back(view);
    DrawCardEffectLayer::s_DrawCardType = DrawCardEffectLayer::DrawCardType::OneCard;
    MainMenuScene* hub = MainMenuScene::s_ptrMainMenu;
    hub->m_ptrDrawCardEffectLayer = DrawCardEffectLayer::create();
    hub->addChild(hub->m_ptrDrawCardEffectLayer, DrawCardEffectLayer::Z_ORDER);
}

} // namespace vexmoor::RewardCard
