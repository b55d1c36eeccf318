#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"
#include "game/data/People.h"
#include "game/progression/RankingLayer.h"

#include <string>

namespace vexmoor {

/// One player's row in a leaderboard: place, leader, team level, name, score or survival time, and gear score. The
/// values come from other players, so each is held to its column however long it is.
class RankItem : public Node {
public:
    static constexpr float NUMBER_SCALE = 0.7f;

    /// `rank` counts from 1.
    static RankItem* create(int rank, const People& row, RankingLayer::RankLayerType type)
    {
        return make<RankItem>(rank, row, type);
    }
    bool init(int place, const People& row, RankingLayer::RankLayerType listType);

    // The parts that the player's own row shares.
    static LabelAtlas* addNumber(Node* parent, const std::string& digits, Vec2 position, Vec2 anchor);
    static Label* createNameLabel(const std::string& name);
    static void shrinkToFit(Node* label, float width);

private:
    void initWidgets();
    void addLeader();
    void addPlace();
    void addScores();
    Sprite* addPicture(const std::string& frame, Vec2 position, int z);

    int rank = 0;
    People player;
    RankingLayer::RankLayerType type = RankingLayer::RankLayerType::Total;
    Sprite* background = nullptr;
    float middle = 0; ///< half the row's height
};

} // namespace vexmoor
