#pragma once

#include "game/Prelude.h"

#include <memory>

namespace vexmoor {

class BattleLayer;
class Unit;

/// One of the two castles of a battle: its hit points, its two pictures (units walk between them) and how it takes a
/// hit. The statics are the castle's level rules, which the menus show.
class Fort {
public:
    enum class FortType { Mine, Enemy };

    /// A single blow of this share of the maximum shakes the castle.
    static constexpr float FORT_BACK_HP_RATIO = 0.02f;
    static constexpr float FORT_CHARIOT_ATK_RATE = 1.5f;
    static constexpr int BASE_HP = 10000;
    static inline float s_fResearchEffect = 1;

    static int getFortHealthByLv(int level);
    static int getCurLvFortHealth();
    static int getLvUpCost();
    static int getMaxLv();
    static int getEnemyFortHP();

    static std::unique_ptr<Fort> create(FortType type, BattleLayer* layer);
    Fort(FortType type, BattleLayer* layer) : m_ptrBattleLayer(layer), m_eType(type) {}
    Fort(const Fort&) = delete;
    Fort& operator=(const Fort&) = delete;
    void init();
    void initHp();

    void onUpdate(float dt);
    void beAttacked(int damage);
    bool isDestroyed() const { return m_nHp <= 0; }
    /// The wall line, where units stop and shots strike.
    int getInBattlePositionX() const;
    void showDestroyedSprite();

    int m_nHp = BASE_HP;
    int m_nMaxHp = BASE_HP;
    BattleLayer* m_ptrBattleLayer; ///< Owns this castle and its sprites.
    WeakPtr<Unit> m_ptrLastAttacker;
    bool m_bUnderAttack = false;
    Sprite* m_ptrBackSprite = nullptr;
    Sprite* m_ptrFrontSprite = nullptr;
    Sprite* m_ptrHitTimer = nullptr; ///< Draws nothing; runs the action that resets `m_nHitCount`.
    int m_nHitCount = 0;             ///< Hits that came less than a second apart.
    FortType m_eType;
    float m_fSinceLastHit = 0;
    bool m_bBrokenShown = false;

private:
    enum class Condition { Whole, Damaged, Ruined };

    void initFortSprite();
    void showPictures(Condition condition);
    void shake();
    void flash(Color color);
};

} // namespace vexmoor
