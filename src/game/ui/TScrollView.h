#pragma once

#include "engine/widgets/ScrollView.h"
#include "game/Prelude.h"

namespace vexmoor {

/// A scroll view with a slim bar along its edge, which by default shows only while the content moves.
class TScrollView : public ScrollView {
public:
    static TScrollView* create() { return make<TScrollView>(); }
    bool init();
    void update(float dt) override;
    void setDirection(Direction direction) override;
    void setContentSize(Size size) override;
    void setInnerContainerSize(Size size) override;

    void setAutoHidden(bool autoHidden);
    void setIsShowBar(bool show);
    void resetBar();
    void barJump2Top();

private:
    bool isHorizontal() const { return getDirection() == Direction::Horizontal; }
    void placeBar();
    void fadeBar(bool show);

    bool m_bAutoHidden = true;
    bool m_bShowBar = true;
    bool m_bBarShown = false; ///< faded in
    bool m_bContentFits = true;
    Scale9Sprite* m_ptrBar = nullptr;
};

} // namespace vexmoor
