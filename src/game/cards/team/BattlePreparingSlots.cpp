/*
 * Keeps three things in step: the pictures in the team slots, the slot numbers held by the cards,
 * and the labels worked out from them. The order of slotViews decides. Adding or removing a
 * picture changes that list first, then numberTeam writes the positions into the cards, rereads
 * the team and refreshes the gear score and the leader line. Animations only trail behind, so the
 * data is already right while a picture is still moving. Touches on a slot picture are sorted into
 * a tap, which takes the card out, and a long press, which shows its details.
 */
#include "engine/actions/Actions.h"
#include "engine/input/EventListener.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextAtlas.h"
#include "game/battle/units/LeaderSkill.h"
#include "game/cards/CardScreens.h"
#include "game/cards/bag/BagLayer.h"
#include "game/cards/team/BattlePreparingLayer.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/ui/Tutorial.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <algorithm>

namespace vexmoor {
namespace {

constexpr const char* LONG_PRESS = "longPressCheck";
constexpr int PRESSED_OPACITY = 180;
constexpr float JOIN_TIME = 0.1f, CLOSE_GAP_TIME = 0.2f, LEAVE_TIME = 0.3f;
constexpr float LEAVE_DISTANCE = 150, LEAVE_SCALE = 0.8f;
constexpr int SKILL_FONT_SIZE = 18;
constexpr float SKILL_LINE_WIDTH = 500;
constexpr Rgba SKILL_SHADOW{104, 58, 21, 255};

// A card without a picture in the bag is skipped; the team itself does not depend on the tick.
void markInBag(const Card* card, bool chosen)
{
    if (auto* bagView = CardView::findInBag(card)) {
        bagView->m_bTeamChosen = chosen;
        bagView->showCardViewTick(chosen);
    }
}

} // namespace

std::vector<Card*> BattlePreparingLayer::getCurrentChosenCards() const
{
    return Player::getInstance()->getTeam(battleType);
}

void BattlePreparingLayer::refreshChosenCards()
{
    chosenCards = getCurrentChosenCards();
}

CardView* BattlePreparingLayer::findSlotView(const Card* card) const
{
    // Compares card pointers, so two cards of the same kind and level are still told apart.
    const auto found = std::ranges::find_if(slotViews, [card](const CardView* view) { return view->m_pCard == card; });
    return found == slotViews.end() ? nullptr : *found;
}

void BattlePreparingLayer::fillSlots()
{
    // The team arrives by value, so clearing slot numbers inside the loop does not disturb it.
    // With three slots unlocked and five cards saved, the first three get pictures and the last
    // two leave the team.
    for (Card* card : getCurrentChosenCards()) {
        if (static_cast<int>(slotViews.size()) < unlockedSlots) {
            addCardImage(card, false);
        } else {
            card->setSlotIndexByType(battleType, 0);
            teamChanged = true;
        }
    }
    numberTeam();
}

void BattlePreparingLayer::refreshCardView()
{
    for (CardView* view : slotViews)
        view->refreshCardViewProperty();
    // The order is unchanged here, but the gear score and the leader's text may not be.
    numberTeam();
}

/// Writes the order of the slot pictures into their cards, and shows what follows from it. Every change of the team
/// ends here at once, however long its pictures still move.
void BattlePreparingLayer::numberTeam()
{
    int slot = 0;
    // Numbers start at 1 because 0 means that the card is not in the team.
    for (CardView* view : slotViews)
        view->m_pCard->setSlotIndexByType(battleType, ++slot);
    // Has to follow the numbering, and to precede the two label updates, which read chosenCards.
    refreshChosenCards();
    setGSLabel();
    setLeaderSkillLabel();
}

void BattlePreparingLayer::handleCardViewPressed(CardView* bagView, bool longPress)
{
    if (longPress) {
        showCardDisplayLayerInBattlePrepare(bagView, true);
    } else if (auto* slotView = findSlotView(bagView->m_pCard)) {
        unSelectCard(slotView, true);
    } else if (static_cast<int>(slotViews.size()) < unlockedSlots) {
        // The first card becomes leader, so the skill line starts afresh. This must be set before
        // numberTeam, which starts the label cycle on turn 0 only.
        if (slotViews.empty())
            labelTurn = 0;
        addCardImage(bagView->m_pCard, true);
        teamChanged = true;
        numberTeam();
        // Later on, changing the team would skip steps and leave the guide in the middle of another screen's lesson.
        if (Tutorial::s_tutorialStep < Tutorial::START_FIGHT)
            Tutorial::nextStep();
        showTutorialInBattlePrepare();
    }
}

void BattlePreparingLayer::showTutorialInBattlePrepare()
{
    Tutorial::hideClickTip(hub);
    Tutorial::abandonIfShortOfCards();
    Node* target = nullptr;
    const int step = Tutorial::s_tutorialStep;
    if (step == Tutorial::START_FIGHT) {
        target = fightButton;
    } else if (step >= Tutorial::PICK_TEAM_CARD_1 && step <= Tutorial::PICK_TEAM_CARD_3) {
        const auto index = static_cast<std::size_t>(step - Tutorial::PICK_TEAM_CARD_1);
        // A bag that shows too few pictures gets no arrow. At PICK_TEAM_CARD_1 the index is 0, the
        // first picture shown.
        if (index < bag->getShownViews().size()) {
            target = bag->getShownViews()[index];
            bag->scrollToCard(bag->getShownViews()[index]->m_pCard);
        }
    }
    if (target)
        Tutorial::showClickTip(hub, target, false, true, Tutorial::ARROW_ABOVE);
}

// Needs a free slot and leaves the numbering to the caller, so that fillSlots can add several
// cards and number them once.
void BattlePreparingLayer::addCardImage(Card* card, bool animated)
{
    markInBag(card, true);
    auto* view = card->createCardView(CardViewType::Battle);
    // Converted into this layer's coordinates, since the picture becomes its child; flyBackToBag
    // later uses the point as its direction.
    view->m_posOrigin = convertToNodeSpace(bag->getCellWorldPosition(card));
    setTouchListener(view);
    addChild(view, Z_SLOT_VIEW);

    // Read before the picture is appended, while the size is still the index of the first free
    // slot: with two pictures in place it is 2, the third slot.
    const Vec2 slot = slotPositions[slotViews.size()];
    slotViews.push_back(view);
    view->setPosition(animated ? view->m_posOrigin : slot);
    if (animated)
        view->runAction(act::moveTo(JOIN_TIME, slot));
}

void BattlePreparingLayer::setTouchListener(CardView* slotView)
{
    // Without cascading, the dimming on a press and the fade on leaving would not reach the child
    // nodes.
    slotView->walk([](Node& part, int) { part.setCascadeOpacityEnabled(true); }, false);
    const auto release = [this, slotView] {
        unschedule(LONG_PRESS);
        slotView->setOpacity(255);
    };
    auto* listener = CardScreens::listenTo(slotView, true);
    listener->onTouchBegan = [this, slotView](Touch* touch) {
        // A picture that is closing a gap or leaving declines the touch, as does one that lies
        // under another screen.
        if (slotView->m_bMoving || !CardScreens::hits(slotView, touch) || !CardScreens::isTopScreen(this))
            return false;
        slotHeld = false;
        slotView->setOpacity(PRESSED_OPACITY);
        // The RefPtr keeps the picture alive for as long as the timer may still call back.
        scheduleOnce(LONG_PRESS, BagLayer::CARD_LONG_PRESS_TIME,
                     [this, view = RefPtr<CardView>(slotView)](float) { longPressCheck(view); });
        return true;
    };
    listener->onTouchMoved = [this, slotView](Touch* touch) {
        // Sliding off the picture gives up the long press for this touch; sliding back does not
        // start it again.
        if (!CardScreens::hits(slotView, touch))
            unschedule(LONG_PRESS);
    };
    listener->onTouchEnded = [this, slotView, release](Touch* touch) {
        release();
        if (!CardScreens::hits(slotView, touch))
            return;
        Util::playSound(Sounds::CARD_SELECT_IN_SLOT);
        // After a long press, lifting the finger must not also remove the card.
        if (!slotHeld && CardScreens::isTopScreen(this))
            unSelectCard(slotView, true);
    };
    listener->onTouchCancelled = [release](Touch*) { release(); };
}

void BattlePreparingLayer::longPressCheck(CardView* slotView)
{
    // Set before the screen check, so the release is no tap even if no details were opened.
    slotHeld = true;
    slotView->setOpacity(255);
    if (CardScreens::isTopScreen(this))
        showCardDisplayLayerInBattlePrepare(slotView, true);
}

void BattlePreparingLayer::unSelectCard(CardView* slotView, bool animated)
{
    const auto index = static_cast<std::size_t>(Util::indexOfVector(slotViews, slotView));
    // A picture that has already left the list is ignored, so a second call cannot remove another
    // card.
    if (index == slotViews.size())
        return;
    // The next card becomes leader, and its skill is shown from the start of a cycle.
    if (index == 0)
        labelTurn = 0;
    slotViews.erase(slotViews.begin() + static_cast<std::ptrdiff_t>(index));

    Card* card = slotView->m_pCard;
    // The card is no longer in slotViews, so numberTeam would not clear its number.
    card->setSlotIndexByType(battleType, 0);
    if (battleType == BattlePreparingType::Arena)
        card->m_nPvPPosition = 0;
    markInBag(card, false);
    teamChanged = true;
    numberTeam();

    // Pictures behind the gap move up one place. If the second of four leaves, those at indices 2
    // and 3 are now at 1 and 2.
    for (std::size_t i = index; i < slotViews.size(); ++i) {
        CardView* follower = slotViews[i];
        // Ends a join or an earlier closing move, along with the call that would have cleared
        // m_bMoving; the flag is therefore set anew below.
        follower->stopAllActions();
        follower->m_bMoving = animated;
        if (animated)
            follower->runAction(act::sequence({act::easeBackInOut(act::moveTo(CLOSE_GAP_TIME, slotPositions[i])),
                                               act::call([follower] { follower->m_bMoving = false; })}));
        else
            follower->setPosition(slotPositions[i]);
    }
    if (animated)
        flyBackToBag(slotView);
    else
        slotView->removeFromParent();
}

void BattlePreparingLayer::flyBackToBag(CardView* slotView)
{
    // A cell that is scrolled far down would send the picture off the bottom of the screen.
    constexpr float LOWEST_HOME = 100, FALLBACK_HOME = 300;
    Vec2 home = slotView->m_posOrigin;
    if (home.y < LOWEST_HOME)
        home.y = FALLBACK_HOME;
    // The picture only sets off towards its cell and fades on the way. A home 300 to the right and
    // 400 below is 500 away, which gives a factor of 0.3 and a flight of 90 and -120. The lower
    // bound of 1 avoids dividing by zero when the picture is already there.
    const Vec2 way = home - slotView->getPosition();
    const Vec2 flight = way * (LEAVE_DISTANCE / std::max(way.length(), 1.0f));

    slotView->m_bMoving = true;
    slotView->stopAllActions();
    slotView->runFadeAction(LEAVE_TIME, true);
    slotView->runAction(act::sequence(
        {act::spawn({act::moveBy(LEAVE_TIME, flight), act::scaleTo(LEAVE_TIME, LEAVE_SCALE)}), act::removeSelf()}));
}

void BattlePreparingLayer::setGSLabel()
{
    s_nTeamGS = getTeamGearScore(chosenCards);
    Screen::setNumber(gearScoreLabel, s_nTeamGS);
}

void BattlePreparingLayer::initLeaderSkillLabel()
{
    skillCaption = Screen::find<Text>(root, "Label_skill_text");
    Util::setFontNameAndSize(skillCaption, SKILL_FONT_SIZE);
    skillCaptionHome = skillCaption->getPosition();
    skillLineHome = Screen::find(root, "Label_skill")->getPosition();

    skillLine = Screen::createLabel(L"", SKILL_FONT_SIZE);
    skillLine->setAlignment(TextAlign::Left);
    skillLine->setMaxLineWidth(SKILL_LINE_WIDTH);
    skillLine->enableShadow(SKILL_SHADOW, {1, -1});
    skillLine->setAnchorPoint(Anchor::LEFT);
    root->addChild(skillLine, 1);
}

void BattlePreparingLayer::setLeaderSkillLabel()
{
    // Turn 0 means a fresh start: the old cycle is stopped, possibly halfway through a fade, so
    // the opacity has to be restored as well.
    if (labelTurn == 0) {
        for (Node* label : std::initializer_list<Node*>{skillLine, skillCaption}) {
            label->stopAllActions();
            label->setOpacity(255);
        }
    }
    skillLine->setPosition(skillLineHome);
    skillCaption->setPosition(skillCaptionHome);

    // An empty team has no front card to ask, and gets the tip without a cycle. Otherwise even
    // turns show the skill and odd turns the tip.
    if (chosenCards.empty() || labelTurn % 2 == 1) {
        Screen::setText(skillLine, wstrOvercomeTip);
        Screen::setText(skillCaption, L"小提示：");
        return;
    }
    Screen::setText(skillLine, chosenCards.front()->m_ptrLeaderSkill->m_strDescription);
    Screen::setText(skillCaption, L"队长技：");
    // Later turns run inside the existing cycle; starting another would stack two on the same
    // labels.
    if (labelTurn == 0)
        runLabelAction();
}

void BattlePreparingLayer::runLabelAction()
{
    // One turn lasts eight seconds: five at rest, two fading while rising by 30, one fading in.
    // Both labels use the same times, so their unseen moments coincide.
    const auto cycle = [](Action* whileUnseen) {
        return act::repeatForever(act::sequence(
            {act::delay(5), act::spawn({act::fadeOut(2), act::moveBy(2, {0, 30})}), whileUnseen, act::fadeIn(1)}));
    };
    skillLine->runAction(cycle(act::place(skillLineHome)));
    // The turn is raised first, so the call does not take the turn 0 path, which would stop the
    // very action that is running. It replaces both texts and puts both labels back home.
    skillCaption->runAction(cycle(act::call([this] {
        ++labelTurn;
        setLeaderSkillLabel();
    })));
}

} // namespace vexmoor
