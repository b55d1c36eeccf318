/*
 * Builds the three offered cards in the order of NEW_CARDS and fills one numbered slot of the
 * layout for each. The same index runs through NEW_CARDS, CARD_INFOS, m_vCards and the tap
 * handlers, so these must stay in step. The first tap goes through selectCardCallBack(), which
 * records the index, gives the card, advances the tutorial and hands over to the name pop-up.
 */
#include "game/frontend/popups/ChooseNewCardLayer.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/battle/units/Unit.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/ui/Tutorial.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <utility>

namespace vexmoor {
namespace {

constexpr int OFFERED_LEVEL = 10;
constexpr int OFFERED_STARS = 2;

} // namespace

UnitKind ChooseNewCardLayer::getFirstCardKind()
{
    // A negative index wraps to a huge unsigned value, so the one comparison below catches both
    // ends: -1 and 3 both yield NEW_CARDS[0].
    const auto index = static_cast<std::size_t>(Player::getInstance()->FirstCardIndex);
    return NEW_CARDS[index < NEW_CARDS.size() ? index : 0];
}

bool ChooseNewCardLayer::init()
{
    initWidgets();
    return true;
}

void ChooseNewCardLayer::createNewCards()
{
    for (const UnitKind kind : NEW_CARDS)
        m_vCards.emplace_back(Card::createCard(kind.camp, kind.index, false, OFFERED_LEVEL, OFFERED_STARS));
}

Text* ChooseNewCardLayer::setTextFontAndSize(Text* text, int size)
{
    Util::setFontNameAndSize(text, size);
    return text;
}

void ChooseNewCardLayer::initWidgets()
{
    Widget* root = Screen::loadLayout(this, "UI/MainMenu/ChooseNewCardLayer/ChooseNewCardLayer_1.ExportJson");
    createNewCards();
    for (std::size_t index = 0; index < m_vCards.size(); ++index)
        showOffer(root, index);
    setTextFontAndSize(Screen::find<Text>(root, "ChooseCard_Title"), 34)->enableShadow({104, 58, 21, 255}, {1, -1});
}

void ChooseNewCardLayer::showOffer(Widget* root, std::size_t index)
{
    Card* card = m_vCards[index];
    // The layout counts its widgets from 1: index 0 fills ChooseCard_CardNameLabel1.
    const std::string number = Util::TtoS(index + 1);
    const bool recommended = NEW_CARDS[index].camp == UnitCamp::Foot;

    setTextFontAndSize(Screen::find<Text>(root, "ChooseCard_CardNameLabel" + number), 24)
        ->setString(card->m_ptrUnit->getUnitName() + (recommended ? "(推荐)" : ""));
    setTextFontAndSize(Screen::find<Text>(root, "ChooseCard_CardPropertyLabel" + number), 19);
    setTextFontAndSize(Screen::find<Text>(root, "ChooseCard_CardDetailLabel" + number), 18)
        ->setString(CARD_INFOS[index]);
    Screen::onTap(Screen::find<Button>(root, "ChooseCard_SelectButton" + number),
                  [this, index] { selectCardCallBack(index); });

    CardView* view = card->createCardView(CardViewType::Collection);
    view->setScale(0.75f);
    view->setPosition(53, 51);
    Screen::find(root, "ChooseCard_BackCard" + number)->addChild(view);
}

void ChooseNewCardLayer::selectCardCallBack(std::size_t index)
{
    // The exchange returns the old value, so the first tap passes and a later one, on this or
    // another card, gives nothing.
    if (std::exchange(m_bTaken, true))
        return;
    Util::playSound(Sounds::BUTTON_CLICK);
    // Set ahead of nextStep() below, so that its save takes in the choice; getFirstCardKind()
    // reads it back.
    Player::getInstance()->FirstCardIndex = static_cast<int>(index);
    Screen::giveCard(m_vCards[index]);
    // This saves the card and the step together, so that no restart can offer a second card.
    Tutorial::nextStep();

    MainMenuScene* hub = MainMenuScene::s_ptrMainMenu;
    hub->createCacheArmature(m_vCards[index]->m_ptrUnit);
    hub->createHeadIcon();
    hub->hideLayer(&hub->m_ptrChooseNewCardLayer);
    hub->showPickUpNameLayer();
}

} // namespace vexmoor
