// Building the picture and switching its overlays. The experience animation is in CardViewExperience.cpp.

#include "game/data/CardView.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/LabelAtlas.h"
#include "game/battle/units/Unit.h"
#include "game/data/Card.h"
#include "game/util/Util.h"

namespace vexmoor {

namespace {

// Drawing order among the children of the board; a higher value covers a lower one. Bright stars
// use Z_HIGHLIGHT to lie over the dark ones at Z_NUMBER.
enum ZOrder {
    Z_HEAD = 1,
    Z_FRAME = 2,
    Z_BADGE = 4,
    Z_NUMBER = 5,
    Z_HIGHLIGHT = 6,
    Z_COOLDOWN = 7,
    Z_CANT_USE = 11,
    Z_TICK = 12,
    Z_EVOLVE_SPOT = 99,
};

constexpr int COVER_OPACITY = 180;
constexpr int FIRST_THREE_DIGIT_LEVEL = 100;
constexpr float STAR_STEPS_ACROSS_BOARD = 9.5f, STAR_SCALE = 0.75f;

// The order must match the camps and the kind indexes inside them. Footmen fill seven places;
// shooters and riders have six kinds, so a nullptr takes their seventh place and keeps the next
// camp's entries from shifting.
constexpr KindTable<const char*> HEADS{{
    "card_head_footmen_swordman.png",
    "card_head_footmen_two_hand.png",
    "card_head_footmen_pikeman.png",
    "card_head_footmen_monk.png",
    "card_head_footmen_saumrai.png",
    "card_head_footmen_berserk.png",
    "card_head_footmen_militia.png",
    "card_head_shooter_crossbowman.png",
    "card_head_shooter_skirmisher.png",
    "card_head_shooter_archer.png",
    "card_head_shooter_musketeer.png",
    "card_head_shooter_grenadier.png",
    "card_head_shooter_zhuge.png",
    nullptr,
    "card_head_rider_cavalay.png",
    "card_head_rider_knight.png",
    "card_head_rider_cavalry_archer.png",
    "card_head_rider_cavalry_musketeer.png",
    "card_head_rider_camel.png",
    "card_head_rider_elephant.png",
    nullptr,
    "card_head_chariot_war_chariot.png",
    "card_head_chariot_scorpion.png",
    "card_head_chariot_ cannon.png",
    "card_head_chariot_manonel.png",
    "card_head_chariot_siege_ram.png",
    "card_head_chariot_korea_chariot.png",
}};

// Indexed by the numeric value of UnitCamp, so the order must follow that enum.
constexpr std::array<const char*, CAMP_COUNT> CAMP_BADGES{"footman_camp_board.png", "shooter_camp_board.png",
                                                          "rider_camp_board.png", "chariot_camp_board.png"};

// A count outside 1 to MAX_STARS falls back to picture 1, so 0 stars still names a picture.
std::string pictureForStars(const char* prefix, int stars)
{
    return prefix + Util::TtoS(stars >= 1 && stars <= Card::MAX_STARS ? stars : 1) + ".png";
}

} // namespace

std::string CardView::getHeadResource(UnitCamp camp, int index)
{
    const UnitKind kind{camp, index};
    // The check has to come before the lookup: the result becomes a std::string, which must not be
    // built from one of the table's nullptr entries.
    return kind.isValid() ? HEADS[kind] : "";
}

std::string CardView::getFrontBoardResource(int stars)
{
    return pictureForStars("card_front_board_", stars);
}

std::string CardView::getBackBoardResource(int stars)
{
    return pictureForStars("card_board_", stars);
}

std::string CardView::getCampResource() const
{
    return CAMP_BADGES[static_cast<int>(m_pCard->getKind().camp)];
}

// Centres the whole row, one step being the board width divided by 9.5. On a board 95 wide the
// step is 10, so three stars start at 47.5 - 10 = 37.5 and the last sits at 57.5. A single star
// sits in the middle.
Vec2 CardView::getStarPosition(int count, Size board)
{
    const float step = board.width / STAR_STEPS_ACROSS_BOARD;
    return {board.width / 2 - step * static_cast<float>(count - 1) / 2, board.height / 10};
}

// Compares card pointers, not kinds or levels, so two equal cards are told apart. The list keeps
// owning the view that is returned.
CardView* CardView::findInBag(const Card* card)
{
    const auto found =
        std::ranges::find_if(s_lCardViews, [card](const CardView* view) { return view->m_pCard == card; });
    return found == s_lCardViews.end() ? nullptr : found->get();
}

// The order matters. The star count must be set before the frame and the stars are built from it,
// and createBasicCardView must come before the other parts, because it makes the board they are
// attached to and sets the content size they are placed by.
bool CardView::init(Card* card)
{
    m_pCard = card;
    m_nShownStars = card->m_nStars;
    createBasicCardView();
    createFrontBoard();
    createLevel();
    createStars();
    createCovers();
    createMineCost();
    createExperience();
    return true;
}

// The position is in the board's space. The board is the parent, so the returned pointer is good
// only while the part stays attached.
Sprite* CardView::addPart(const std::string& frame, Vec2 position, int z)
{
    Sprite* part = Sprite::create(frame);
    part->setPosition(position);
    m_pBoard->addChild(part, z);
    return part;
}

// The number starts out empty and the caller sets its text. `cell` is the size of one character in
// the picture; a negative `spacing` moves the digits closer together.
LabelAtlas* CardView::addNumber(const char* picture, Size cell, float spacing, int z)
{
    LabelAtlas* number = LabelAtlas::create("", picture, cell);
    number->setCharacterOffset(spacing);
    number->setAnchorPoint(Anchor::CENTER);
    m_pBoard->addChild(number, z);
    return number;
}

void CardView::createBasicCardView()
{
    m_pBoard = Sprite::create("card_board.png");
    const Size board = m_pBoard->getContentSize();
    // Giving the view the size of its board lets the other methods use getContentSize() as board
    // coordinates.
    setContentSize(board);
    setAnchorPoint(Anchor::CENTER);
    m_pBoard->setPosition(board.center());
    addChild(m_pBoard);

    const UnitKind kind = m_pCard->getKind();
    m_pHead = addPart(getHeadResource(kind.camp, kind.index), board.center() + Vec2(0, 3), Z_HEAD);
    m_pHead->setScale(0.96f);

    // Placed in a second step, because the position depends on the size of the picture, which is
    // known only once the sprite exists.
    m_pCampBoard = addPart(getCampResource(), {}, Z_BADGE);
    const Size badge = m_pCampBoard->getContentSize();
    m_pCampBoard->setPosition(board.width - badge.width / 2 - 1, badge.height / 2 + 7);

    m_pGearScoreLabel = Label::create({"Arial", 18}, "GS:" + Util::TtoS(m_pCard->m_ptrUnit->getGearScore()));
    m_pGearScoreLabel->setTextColor(Color::GREEN);
    m_pGearScoreLabel->setPosition(board.width / 2, board.height + 3);
    m_pGearScoreLabel->setVisible(false);
    m_pBoard->addChild(m_pGearScoreLabel, Z_NUMBER);
}

// Takes the frame from m_nShownStars, not from the card, so that field must be up to date first.
void CardView::createFrontBoard()
{
    m_pFrontBoard = addPart(getFrontBoardResource(m_nShownStars), getContentSize().center(), Z_FRAME);
}

void CardView::createLevel()
{
    m_pLevelBoard = addPart("card_level_board.png", {}, Z_BADGE);
    m_pLevelLabel = addNumber("Game/card_level_number.png", {30, 50}, -3, Z_NUMBER);
    refreshLevel();
}

// Three digits need more room: from level 100 on the plate grows to 1.1 and the digits shrink from
// 0.5 to 0.4. Both branches set every value, so the method can be called again after any change of
// level.
void CardView::refreshLevel()
{
    const bool wide = m_pCard->m_nLevel >= FIRST_THREE_DIGIT_LEVEL;
    // Half the plate's own size, measured from the board's origin, puts the plate into the lower
    // left corner.
    const Vec2 corner = m_pLevelBoard->getContentSize().center();
    m_pLevelBoard->setScale(wide ? 1.1f : 1);
    m_pLevelBoard->setPosition(corner + (wide ? Vec2(-3, 6) : Vec2(-3, 5)));
    m_pLevelLabel->setString(Util::TtoS(m_pCard->m_nLevel));
    m_pLevelLabel->setScale(wide ? 0.4f : 0.5f);
    m_pLevelLabel->setPosition(corner + (wide ? Vec2(-1, 4) : Vec2(-3, 2)));
}

void CardView::createStars()
{
    // This also runs when the star count changes, so the old sprites are taken off the board and
    // their pointers dropped before new ones are made.
    for (std::vector<Sprite*>* stars : {&m_vStars, &m_vDarkStars}) {
        for (Sprite* star : *stars)
            star->removeFromParent();
        stars->clear();
    }

    // An enemy may have more stars than its kind allows, and shows no empty places.
    const bool enemy = m_pCard->isEnemy();
    const int slots = enemy ? m_nShownStars : m_pCard->getMaxStars();
    // Stars go rightwards from the first position, one step for each slot, so the row stays
    // centred for the full number of slots and does not move when a star is gained.
    const auto addStar = [&](const char* frame, int slot, int z) {
        const float offset = static_cast<float>(slot) * getContentSize().width / STAR_STEPS_ACROSS_BOARD;
        Sprite* star = addPart(frame, getStarPosition(slots, getContentSize()) + Vec2(offset, 0), z);
        star->setScale(STAR_SCALE);
        return star;
    };
    // For an own card each slot gets a dark and a bright star in the same place, and refreshStars
    // shows one of the two. An enemy gets bright stars only.
    for (int slot = 0; slot < slots; ++slot) {
        if (!enemy)
            m_vDarkStars.push_back(addStar("card_star_dark.png", slot, Z_NUMBER));
        m_vStars.push_back(addStar("card_star.png", slot, enemy ? Z_NUMBER : Z_HIGHLIGHT));
    }
    refreshStars();
}

void CardView::refreshStars()
{
    // With 2 stars in 5 slots, bright stars show in slots 0 and 1 and dark ones in slots 2 to 4.
    for (int slot = 0; Sprite * star : m_vStars)
        star->setVisible(slot++ < m_nShownStars);
    for (int slot = 0; Sprite * star : m_vDarkStars)
        star->setVisible(slot++ >= m_nShownStars);
}

// Builds the tick, the cooldown cover and the grey cover once and leaves them hidden; later calls
// only switch or animate them.
void CardView::createCovers()
{
    const Size board = getContentSize();
    m_pTick = addPart("card_tick.png", {}, Z_TICK);
    const Size tick = m_pTick->getContentSize();
    m_pTick->setPosition(board.width - tick.width / 2, tick.height / 2 + 10);
    m_pTick->setVisible(false);

    m_pCdCover = addPart("cd.png", {board.width / 2 - 1, board.height - 3}, Z_COOLDOWN);
    // Anchored at its top edge, the cover keeps that edge in place when its height is scaled down,
    // so the card is uncovered from the bottom up.
    m_pCdCover->setAnchorPoint(Anchor::TOP);
    m_pCantUseCover = addPart("card_cant_use_tip.png", board.center(), Z_CANT_USE);
    for (Sprite* cover : {m_pCdCover, m_pCantUseCover}) {
        cover->setOpacity(COVER_OPACITY);
        cover->setVisible(false);
    }
}

void CardView::createMineCost()
{
    const Size board = getContentSize();
    m_pMineCostBoard = addPart("card_mine_cost_board.png", {}, Z_BADGE);
    m_pMineCostBoard->setScale(1.2f);
    // Half the plate's size is taken off a point 9 beyond the board's upper right corner, so the
    // plate sticks out a little.
    m_pMineCostBoard->setPosition(Vec2(board.width + 9, board.height + 9) -
                                  m_pMineCostBoard->getContentSize().center());
    m_pMineCostLabel = addNumber("Game/card_mine_cost_atlas.png", {24, 31}, -5, Z_NUMBER);
    m_pMineCostLabel->setPosition(m_pMineCostBoard->getPosition() + Vec2(10, 0));
    showMineCost(m_pCard->m_ptrUnit->getMineCost());
}

void CardView::createExperience()
{
    const Vec2 barPosition(getContentSize().width / 2, -10);
    m_pXpBarBg = addPart("card_xp_progress_bg.png", barPosition, Z_NUMBER);
    m_pXpBar = ProgressTimer::create(Sprite::create("card_xp_progress_bar.png"));
    m_pXpBar->setType(ProgressTimer::Type::Bar);
    // A midpoint at the left and a change rate along x only make the bar fill from left to right.
    m_pXpBar->setMidpoint(Anchor::BOTTOM_LEFT);
    m_pXpBar->setBarChangeRate({1, 0});
    m_pXpBar->setPercentage(getExpShare() * 100);
    m_pXpBar->setPosition(barPosition);
    m_pBoard->addChild(m_pXpBar, Z_HIGHLIGHT);

    m_pXpIcon = addPart("cardview_xp.png", {barPosition.x, -35}, Z_NUMBER);
    m_pXpLabel = addNumber("Game/cardview_xp_atlas.png", {30, 50}, -2, Z_HIGHLIGHT);
    // Anchored at its left edge, the number grows to the right and does not run back over the icon
    // when it gets more digits.
    m_pXpLabel->setAnchorPoint(Anchor::LEFT);
    m_pXpLabel->setScale(0.6f);
    m_pXpLabel->setPosition(m_pXpIcon->getPosition() + Vec2(-2, -2.5f));
    // Everything built here stays hidden until setCardViewType gets the Result type.
    showExperience(false);
}

void CardView::showExperience(bool show)
{
    for (Node* part : std::initializer_list<Node*>{m_pXpBarBg, m_pXpBar, m_pXpIcon, m_pXpLabel})
        part->setVisible(show);
}

// Sets the overlays and the scale for one place of use. Types without a setScale call keep the
// scale the view already has, so the caller may choose it.
void CardView::setCardViewType(CardViewType type)
{
    m_eViewType = type;
    m_pMineCostBoard->setVisible(type == CardViewType::Battle);
    m_pMineCostLabel->setVisible(type == CardViewType::Battle);
    // Clears the grey cover too, since showCardViewTick switches both.
    showCardViewTick(false);
    switch (type) {
    case CardViewType::Battle:
        setScale(0.878f);
        break;
    case CardViewType::UpgradeFood:
        setScale(0.78f);
        break;
    case CardViewType::EvolveMaterial:
        setScale(0.68f);
        break;
    case CardViewType::EvolveTarget:
        setScale(1.08f);
        break;
    case CardViewType::Result:
        showExperience(true);
        break;
    // The mask is a child of the head, so it moves and scales with it; its lower left anchor lines
    // it up with the head's own origin.
    case CardViewType::Unknown: {
        Sprite* mask = Sprite::create("card_head_unknown.png");
        mask->setAnchorPoint(Anchor::BOTTOM_LEFT);
        m_pHead->addChild(mask);
        m_pLevelLabel->setVisible(false);
        break;
    }
    case CardViewType::Collection:
    case CardViewType::Display:
        break;
    }
}

// Cost and level are cheap to set and are always updated, while stars and frame are built anew
// only when the star count differs from the one shown.
void CardView::refreshCardViewProperty()
{
    showMineCost(m_pCard->m_ptrUnit->getMineCost());
    refreshLevel();
    if (m_nShownStars == m_pCard->m_nStars)
        return;
    // Must come before createStars and createFrontBoard, which both read it.
    m_nShownStars = m_pCard->m_nStars;
    createStars();
    m_pFrontBoard->removeFromParent();
    createFrontBoard();
}

void CardView::showMineCost(int cost)
{
    m_pMineCostLabel->setString(Util::TtoS(cost));
}

// True shows the cover that marks the card as not usable; false takes it away.
void CardView::showCardCanUseTip(bool show)
{
    m_pCantUseCover->setVisible(show);
}

bool CardView::isShowingCantUseTip() const
{
    return m_pCantUseCover->isVisible();
}

// Starts the countdown afresh even if one is running. Stopping the old actions also drops their
// last step, which would otherwise clear m_bCoolingDown while the new countdown still runs.
void CardView::showCardCdTip(float seconds)
{
    m_bCoolingDown = true;
    m_pCdCover->stopAllActions();
    m_pCdCover->setVisible(true);
    m_pCdCover->setScaleY(1);
    // The flag is cleared last, after the cover has shrunk to a hundredth of its height and been
    // hidden, so it stays set for the whole countdown.
    m_pCdCover->runAction(
        act::sequence({act::scaleTo(seconds, 1, 0.01f), act::hide(), act::call([this] { m_bCoolingDown = false; })}));
}

void CardView::showCardViewTick(bool show)
{
    m_pTick->setVisible(show);
    showCardCanUseTip(show);
}

// Whether the card can evolve is checked again on each call that shows the mark, but not when
// hiding it. The mark may be missing afterwards, hence the null check.
void CardView::showCardCanEvolve(bool show)
{
    if (show)
        refreshCanEvolveSpot();
    if (m_pEvolveSpot)
        m_pEvolveSpot->setVisible(show);
}

// Creates the mark when it is first needed and removes it when the card can no longer evolve. If
// neither has changed, nothing is done.
void CardView::refreshCanEvolveSpot()
{
    const bool canEvolve = m_pCard->canCardEvovle();
    if (canEvolve && !m_pEvolveSpot) {
        const Size board = getContentSize();
        m_pEvolveSpot = addPart("CompleteSpot.png", {board.width - 8, board.height - 3}, Z_EVOLVE_SPOT);
    } else if (!canEvolve && m_pEvolveSpot) {
        // Clears the member as the sprite is removed, so that no later call uses a pointer to a
        // removed mark.
        std::exchange(m_pEvolveSpot, nullptr)->removeFromParent();
    }
}

// The number gets a higher order than its plate, or the plate could hide it; 0 puts both back into
// the normal order.
void CardView::changeGlobleZorder(bool raise)
{
    m_pMineCostBoard->setGlobalZOrder(raise ? 1 : 0);
    m_pMineCostLabel->setGlobalZOrder(raise ? 2 : 0);
}

// Fades each listed part by an action of its own. The tick, the covers, the evolve mark and the
// experience bar are not in the list; a new part that should fade with the card has to be added
// here.
void CardView::runFadeAction(float seconds, bool out)
{
    std::vector<Node*> parts{m_pBoard,          m_pHead,      m_pFrontBoard, m_pLevelBoard,
                             m_pGearScoreLabel, m_pCampBoard, m_pLevelLabel};
    parts.insert(parts.end(), m_vStars.begin(), m_vStars.end());
    parts.insert(parts.end(), m_vDarkStars.begin(), m_vDarkStars.end());
    // The cost is left out while hidden, as it is for every type but Battle.
    if (m_pMineCostLabel->isVisible())
        parts.insert(parts.end(), {m_pMineCostLabel, m_pMineCostBoard});
    for (Node* part : parts)
        part->runAction(out ? act::fadeOut(seconds) : act::fadeIn(seconds));
}

} // namespace vexmoor
