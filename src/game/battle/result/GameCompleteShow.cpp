// The result screen's animations.

#include "game/battle/result/GameCompleteLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextAtlas.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/frontend/popups/RankLevelUpLayer.h"
#include "game/ui/Screen.h"

#include <algorithm>

namespace vexmoor {
namespace {

// Time for the bar to go from empty to full; a partial fill takes its share of this.
constexpr float FULL_BAR_SECONDS = 2;
// Lower limit for the time between two updates of a counter, so a large reward counts up in bigger
// jumps instead of faster ones.
constexpr float SHORTEST_COUNT_STEP = 0.05f;

/// Fills the rank bar at its steady pace; both ends are shares of the whole.
Action* fillBar(float from, float to)
{
    // A rise from 0.25 to 0.75 takes 1 s and moves the bar from 25 to 75 percent. If `to` lies
    // below `from`, the time is held at zero instead of going negative.
    return act::progressFromTo(FULL_BAR_SECONDS * std::max(0.0f, to - from), from * 100, to * 100);
}

/// Brings a large, faint picture down onto the screen like a stamp.
Action* stamp(Node* picture, float fromScale, float toScale, float seconds)
{
    // Opacity and scale are set while the action is being built, not when it starts. A picture
    // stamped after a delay therefore waits at opacity 1, unless the caller hides it and puts
    // act::show() before the stamp.
    picture->setOpacity(1);
    picture->setScale(fromScale);
    return act::spawn({act::fadeIn(seconds), act::easeBackIn(act::scaleTo(seconds, toScale))});
}

} // namespace

// Grows the layer from a tenth of its natural size to `scale`, dips to 95 percent of that and
// settles back, 0.37 s in all.
void GameCompleteLayer::showPopAction(float scale)
{
    setScale(0.1f);
    runAction(
        act::sequence({act::scaleTo(0.15f, scale), act::scaleTo(0.12f, 0.95f * scale), act::scaleTo(0.1f, scale)}));
}

void GameCompleteLayer::shakeLayer()
{
    // Both moves are relative and cancel out, so the layer ends where it began even when two
    // shakes overlap.
    runAction(act::sequence({act::moveBy(0.02f, {0, -10}), act::moveBy(0.02f, {0, 10})}));
}

// Numbers

void GameCompleteLayer::showReward(int exp, int coins, int diamonds)
{
    showNumberAddAction(m_ptrXpLabel, exp, 1);
    showNumberAddAction(m_ptrCoinLabel, coins, 1.5f);
    showNumberAddAction(m_ptrDiamondLabel, diamonds, 1);
    Screen::setNumber(m_ptrRankLabel, Player::getInstance()->LV);
    if (!isDefeat())
        return;
    for (const char* name :
         {"AtlasLabel_xp", "AtlasLabel_total_coin", "AtlasLabel_total_diamond", "AtlasLabel_rank", "Image_rank_lv_win",
          "Image_xp_plus", "Image_coin_plus", "Image_diamond_plus", "Image_pvp_plus"})
        widget(name)->setColor(DEFEAT_COLOR);
}

// Gives a reference, so that a count can be carried from one step to the next. A label that is
// neither the experience nor the coin label gets the diamond value.
float& GameCompleteLayer::runningValueOf(const TextAtlas* label)
{
    if (label == m_ptrXpLabel)
        return m_fXpLabelNum;
    return label == m_ptrCoinLabel ? m_fCoinLabelNum : m_fDiamondLabelNum;
}

void GameCompleteLayer::showNumberAddAction(TextAtlas* label, int value, float seconds)
{
    Screen::setNumber(label, 0);
    if (value <= 0)
        return;
    // For 100 in 1 s, the 0.01 s per unit is raised to 0.05 s, which gives 20 steps of 5. For 4 in
    // 1 s there are 4 steps of 1, 0.25 s apart.
    const float step = std::max(seconds / static_cast<float>(value), SHORTEST_COUNT_STEP);
    const int count = std::max(1, static_cast<int>(seconds / step));
    const float increment = static_cast<float>(value) / static_cast<float>(count);

    const auto countOn = [=, this] {
        Screen::setNumber(label, static_cast<int>(getCurrentLabelNum(label, increment)));
    };
    const auto finish = [=, this] {
        // The steps show truncated fractions and may stop short of the total, so the exact value
        // is written last.
        Screen::setNumber(label, value);
        resetCurrentLabelNum(label);
    };
    label->runAction(
        act::sequence({act::repeat(act::sequence({act::delay(step), act::call(countOn)}), count), act::call(finish)}));
}

// Stars and the record

void GameCompleteLayer::showStar(int stars)
{
    m_ptrContinueButton->setTouchEnabled(false);
    for (int index = 0; index < stars; ++index) {
        // Built once per star, with `last` captured by value; the button stays blocked until the
        // final star has landed.
        const auto land = [this, last = index == stars - 1] {
            shakeLayer();
            if (last)
                m_ptrContinueButton->setTouchEnabled(true);
        };
        Widget* star = m_vStars[index];
        star->runAction(act::sequence(
            {act::delay(getStarDelay(index)), act::show(), stamp(star, 3.5f, 1.1f, 0.3f), act::call(land)}));
    }
}

void GameCompleteLayer::showNoEndTrialNewRewordTip()
{
    auto* seal = Sprite::create("game_complete_new_record.png");
    seal->setPosition(260, 480);
    addChild(seal, Z_NEW_RECORD);
    seal->runAction(act::sequence({act::delay(0.4f), stamp(seal, 2.5f, 1, 0.4f), act::call([this] { shakeLayer(); })}));
}

// The rank bar

/// Gives the player the experience, and plays the gain.
void GameCompleteLayer::updateRankXP(float exp, float delay)
{
    // The old share has to be read before updateRankExp() changes the player; the call to
    // getRankShare() further down gives the new one.
    float share = getRankShare();
    RankLevelUpLayer::getPreStatus();
    const int levels = Player::getInstance()->updateRankExp(static_cast<int>(exp));

    std::vector<Action*> steps;
    if (levels > 0)
        steps.push_back(act::delay(delay));
    for (int level = 0; level < levels; ++level) {
        // With an old share of 0.6, two levels gained and a new share of 0.3, the bar runs 0.6 to
        // 1, 0 to 1 and 0 to 0.3, in 0.8, 2 and 0.6 s. The exchange hands the old share to the
        // first fill and zero to those after it.
        steps.push_back(fillBar(std::exchange(share, 0.0f), 1));
        steps.push_back(act::call([this] {
            m_ptrRankBar->setPercentage(0);
            Screen::setNumber(m_ptrRankLabel, Player::getInstance()->LV);
            showLevelUpAction();
        }));
    }
    steps.push_back(fillBar(share, getRankShare()));
    m_ptrRankBar->runAction(act::sequence(steps));
}

void GameCompleteLayer::showLevelUpAction()
{
    RankLevelUpLayer::showRankLvUpLayer(this);
}

// Cards

/// Gives each card of the team the experience through its picture. Returns whether any gained a level.
bool GameCompleteLayer::showCardViews(int cardExp)
{
    const auto cards = getChosenCards();
    bool levelledUp = false;
    // The shorter list sets the limit. A null card is skipped but keeps its place and its turn,
    // since both come from `i`.
    for (std::size_t i = 0; i < std::min(cards.size(), m_vCardPlaces.size()); ++i) {
        Card* card = cards[i];
        if (!card)
            continue;
        // Taken before updateXP(), because the comparison below detects a level gained in that
        // call.
        const int levelBefore = card->m_nLevel;
        CardView* view = card->createCardView(CardViewType::Result);
        view->setPosition(placeOf(m_vCardPlaces[i]));
        view->updateXP(static_cast<float>(cardExp));
        levelledUp = levelledUp || card->m_nLevel > levelBefore;

        view->setScale(0.85f);
        view->setVisible(false);
        addChild(view, Z_CARD);
        // The cards appear one after another, the first at 0.2 s and the third at 0.6 s, each
        // shrinking a little as it settles.
        view->runAction(
            act::sequence({act::delay(0.2f * static_cast<float>(i + 1)), act::show(), act::scaleTo(0.2f, 0.75f)}));
    }
    if (m_ptrDroppedCard)
        showDroppedCard();
    return levelledUp;
}

void GameCompleteLayer::showDroppedCard()
{
    constexpr float FLIGHT = 0.2f;
    CardView* view = m_ptrDroppedCard->createCardView(CardViewType::Display);
    // The view starts 150 to the right, flies 160 to the left and springs back 10, so it comes to
    // rest exactly on its place. Changing one of these offsets means changing the others.
    view->setPosition(placeOf(widget("Image_drop_card_1")) + Vec2{150, 0});
    view->setScale(0.7f);
    view->setOpacity(0);
    view->setVisible(false);
    addChild(view, Z_CARD);
    view->runAction(act::sequence({
        act::delay(isInPvEClear() ? 0.5f : 1),
        act::show(),
        act::spawn({act::fadeIn(FLIGHT), act::moveBy(FLIGHT, {-160, 0})}),
        act::moveBy(0.042f, {10, 0}),
    }));
}

} // namespace vexmoor
