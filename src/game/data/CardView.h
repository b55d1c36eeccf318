#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"
#include "game/battle/units/UnitKind.h"
#include "game/data/CardViewType.h"

#include <string>
#include <vector>

namespace vexmoor {

class Card;

/// The picture of one card: its head in a frame coloured by its stars, with badges, and overlays that screens switch
/// on. It keeps its card alive, since it may still be on screen after the card has been sold or fed.
class CardView : public Node {
public:
    using CardViewType = vexmoor::CardViewType;

    /// One picture for each owned card, in the order of `Player::CardInBox`; the bags share them.
    static inline std::vector<RefPtr<CardView>> s_lCardViews;

    static CardView* create(Card* card) { return make<CardView>(card); }
    bool init(Card* card);

    /// The sprite frame of a kind's head; empty for no kind.
    static std::string getHeadResource(UnitCamp camp, int index);
    static std::string getFrontBoardResource(int stars);
    static std::string getBackBoardResource(int stars);
    /// Where the first of `count` stars sits on a board of that size.
    static Vec2 getStarPosition(int count, Size board);
    /// The entry of `s_lCardViews` that shows the card, or null.
    static CardView* findInBag(const Card* card);
    CardView* getCardViewInBag() const { return findInBag(m_pCard); }

    void setCardViewType(CardViewType type);
    /// Shows the card's present cost, level and stars.
    void refreshCardViewProperty();
    void showMineCost(int cost);
    /// Shows or hides the grey cover.
    void showCardCanUseTip(bool show);
    bool isShowingCantUseTip() const;
    void showCardCdTip(float seconds);
    /// Shows or hides the tick, and the grey cover with it.
    void showCardViewTick(bool show);
    void showCardCanEvolve(bool show);
    /// Draws the mine cost above everything else, or no longer.
    void changeGlobleZorder(bool raise);
    void runFadeAction(float seconds, bool out);
    /// Gives the card experience, up to its level cap, and plays the gain on the bar.
    void updateXP(float gained);

    RefPtr<Card> m_pCard;
    bool m_bMoving = false;     ///< the team selection is moving it, and it ignores touches
    bool m_bFoodChosen = false; ///< ticked as upgrade food
    bool m_bTeamChosen = false; ///< sits in a slot of the team selection
    bool m_bCoolingDown = false;
    Vec2 m_posOrigin; ///< where the team selection took it from, in that screen's space
    CardViewType m_eViewType = CardViewType::Battle;

private:
    std::string getCampResource() const;
    void createBasicCardView();
    void createFrontBoard();
    void createLevel();
    void createStars();
    void createCovers();
    void createMineCost();
    void createExperience();
    void refreshLevel();
    void refreshStars();
    void refreshCanEvolveSpot();
    float getExpShare() const;
    void showExperience(bool show);
    void showLevelUpAction();
    void floatAway(Node* node);
    Sprite* addPart(const std::string& frame, Vec2 position, int z);
    LabelAtlas* addNumber(const char* picture, Size cell, float spacing, int z);

    std::vector<Sprite*> m_vStars, m_vDarkStars;
    Sprite* m_pBoard = nullptr; ///< the parent of all other parts
    Sprite* m_pCdCover = nullptr;
    Sprite* m_pCantUseCover = nullptr;
    Sprite* m_pTick = nullptr;
    ProgressTimer* m_pXpBar = nullptr;
    Sprite* m_pXpBarBg = nullptr;
    Sprite* m_pXpIcon = nullptr;
    LabelAtlas* m_pXpLabel = nullptr;
    Sprite* m_pHead = nullptr;
    Sprite* m_pFrontBoard = nullptr;
    Sprite* m_pLevelBoard = nullptr;
    Sprite* m_pCampBoard = nullptr;
    Sprite* m_pMineCostBoard = nullptr;
    Label* m_pGearScoreLabel = nullptr;
    LabelAtlas* m_pMineCostLabel = nullptr;
    LabelAtlas* m_pLevelLabel = nullptr;
    Sprite* m_pEvolveSpot = nullptr;
    int m_nShownStars = 0;
};

} // namespace vexmoor
