/*
 * Draws the strip that offers one to three units on a lane, and turns a point into the number
 * chosen. The fill bar and its end piece are children of the back picture and are placed in its
 * coordinates, while dividers and numbers belong to the tip itself. Whoever moves the tip must
 * call `updateTipRect` afterwards, because `getSelectedNum` tests the stored rects and not the
 * sprites. The bar follows the mine on every update, using the `m_fUnitCost` set from outside.
 */
#include "game/battle/field/LaneTip.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/battle/BattleWidgets.h"
#include "game/battle/MainGame.h"
#include "game/battle/field/BattleLayer.h"

#include <algorithm>

namespace vexmoor {
namespace {

struct Pictures {
    const char* back;
    const char* barEnd;
    const char* divider;
    std::array<const char*, LaneTip::SECTION_COUNT> numbers;
};
constexpr Pictures FIVE_LANES{
    "Game/lane_tip.png", "Game/lane_tip_small.png", "lane_tip_fenge.png", {"1.png", "2.png", "3.png"}};
constexpr Pictures THREE_LANES{"Game/lane_tip_for_3_lan.png",
                               "Game/lane_tip_for_3_lan_small.png",
                               "lane_tip_for_trial_fenge.png",
                               {"lane_trial_1.png", "lane_trial_2.png", "lane_trial_3.png"}};

constexpr Size SECTION{259, 85.4f};
constexpr int BACK_OPACITY = 150, BAR_OPACITY = 186;
constexpr float OFFERED_SCALE = 1.4f, RESTING_SCALE = 0.7f;
enum ZOrder { Z_DIVIDER = 1, Z_NUMBER = 4 };

Sprite* tinted(const char* picture, Color color, int opacity)
{
    auto* sprite = Sprite::create(picture);
    sprite->setColor(color);
    sprite->setOpacity(opacity);
    return sprite;
}

} // namespace

bool LaneTip::init()
{
    createWidgets();
    return true;
}

void LaneTip::createWidgets()
{
    const Pictures& pictures = MainGame::isTypedTrial() ? THREE_LANES : FIVE_LANES;
    m_pTipBack = tinted(pictures.back, m_colorBack, BACK_OPACITY);
    m_pTipBack->setScaleX(m_fTipScaleX);
    addChild(m_pTipBack);

    m_pTipBar = BattleWidgets::createFillBar(tinted(pictures.back, m_colorBar, BAR_OPACITY));
    m_pTipBarEnd = tinted(pictures.barEnd, m_colorBar, BAR_OPACITY);
    // Anchored at its left edge, so that its x is the point where the bar stops.
    m_pTipBarEnd->setAnchorPoint(Anchor::LEFT);
    for (Node* part : std::initializer_list<Node*>{m_pTipBar, m_pTipBarEnd}) {
        part->setPosition(0, m_pTipBack->getContentSize().height / 2);
        m_pTipBack->addChild(part);
    }

    for (int i = 0; i < std::ssize(m_pDividers); ++i) {
        m_pDividers[i] = Sprite::create(pictures.divider);
        // The sections are centred at -259, 0 and 259, which puts the dividers between them at
        // -129.5 and 129.5.
        m_pDividers[i]->setPositionX((static_cast<float>(i) - 0.5f) * SECTION.width);
        addChild(m_pDividers[i], Z_DIVIDER);
    }
    for (int i = 0; i < SECTION_COUNT; ++i) {
        m_pNumSprites[i] = Sprite::create(pictures.numbers[i]);
        m_pNumSprites[i]->setAnchorPoint({0.5f, 0.4f});
        m_pNumSprites[i]->setPositionX(static_cast<float>(i - 1) * SECTION.width);
        addChild(m_pNumSprites[i], Z_NUMBER);
    }
}

void LaneTip::onUpdate(float /*dt*/)
{
    updateTipScale();
}

void LaneTip::updateTipRect()
{
    // The rects start from the tip's position, so they are in its parent's coordinates, and they
    // reach half a section's height above and below it.
    for (int i = 0; i < SECTION_COUNT; ++i)
        m_vSectionRects[i] = {getPosition() + Vec2{static_cast<float>(m_nSectionLeftX[i]), -SECTION.height / 2},
                              SECTION};
}

void LaneTip::updateTipScale()
{
    const float mine = MainGame::getInstance()->getMineNumber(), fullPrice = m_fUnitCost * SECTION_COUNT;
    const float width = m_pTipBack->getContentSize().width;
    // The part of the full price that the mine covers: 90 in stock at 60 a unit is 90 / 180, one
    // half. From the full price upwards it stays at 1, and a price of zero takes that branch too,
    // so nothing is divided by it.
    const float paid = (mine < fullPrice ? mine / fullPrice : 1) * m_fTipScaleX;
    // Leaves out the end piece's own width, so that bar and end piece together come to `paid`.
    const float share = paid - m_pTipBarEnd->getContentSize().width / width;
    m_pTipBar->setPercentage(share * 100);
    m_pTipBarEnd->setPositionX(share * width);
}

int LaneTip::getSelectedNum(Vec2 position, int unitCost) const
{
    const auto section =
        std::ranges::find_if(m_vSectionRects, [&](const Rect& rect) { return rect.containsPoint(position); });
    // Stays 0 for a point above or below the sections. Points beyond the left side count as 1 and
    // points beyond the right side as `SECTION_COUNT`, so a drag past either end still chooses.
    int wanted = 0;
    if (section != m_vSectionRects.end())
        wanted = static_cast<int>(section - m_vSectionRects.begin()) + 1;
    else if (position.x < m_vSectionRects.front().minX())
        wanted = 1;
    else if (position.x > m_vSectionRects.back().maxX())
        wanted = SECTION_COUNT;

    const int count = MainGame::getInstance()->getBattleLayer()->m_mine.countAffordable(unitCost, wanted);
    // The mine may allow fewer than were wanted. None at all becomes -1, the value
    // `showLaneUnitNumberTip` takes as nothing to show.
    return count > 0 ? count : -1;
}

void LaneTip::showNumTipAction(int count, bool affordable)
{
    const bool offered = affordable && count >= 1 && count <= SECTION_COUNT;
    for (int i = 0; i < SECTION_COUNT; ++i) {
        // Ends a scaling still under way, which would otherwise work against the new size.
        m_pNumSprites[i]->stopAllActions();
        // Without an offer all numbers drop to the resting size at once. With one they are
        // animated: for a count of 2 the middle number grows to 1.4 and its neighbours shrink to
        // 0.7.
        if (!offered)
            m_pNumSprites[i]->setScale(RESTING_SCALE);
        else
            showScaleAction(m_pNumSprites[i], i + 1 == count ? OFFERED_SCALE : RESTING_SCALE, i + 1 == count);
    }
}

void LaneTip::showScaleAction(Node* node, float scale, bool grow)
{
    // Acts only if the change goes the way `grow` says, so a number already beyond the target is
    // left as it is.
    if (grow ? node->getScale() <= scale : node->getScale() >= scale)
        node->runAction(act::scaleTo(0.1f, scale));
}

} // namespace vexmoor
