#pragma once

#include "game/Prelude.h"
#include "game/ui/BackkeyInterface.h"
#include "game/util/GameConstants.h"

#include <vector>

namespace vexmoor {

class Card;

/// The list of the stages that drop a card's kind, which are those that it leads. A tap on an open one goes there on
/// the stage map.
class DropCardLayer : public BackkeyInterface {
public:
    static constexpr const char* FONTNAME = GameConstants::FONT_RESOURCE;

    static DropCardLayer* createDropCardLayer(Card* card) { return make<DropCardLayer>(card); }
    bool init(Card* card);

private:
    void initWidgets();
    void findCardInChapter();
    void createDropStageButtons();
    void addButton2ScrollView();
    void DropStageCardButtonCallBack(Ref* sender, TouchEventType type);
    void goToStage(int stage);

    RefPtr<Card> m_ptrCard;
    /// Stage numbers, ascending, and the button of each.
    std::vector<int> m_vStages;
    std::vector<Button*> m_vStageButtons;
    Widget* m_ptrBackground = nullptr;
    ScrollView* m_ptrScrollView = nullptr;
    Text* m_ptrNameLabel = nullptr;
};

} // namespace vexmoor
