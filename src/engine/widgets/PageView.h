#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

/// Pages side by side, each as wide as the view; a drag turns one page or falls back.
class PageView : public ScrollView {
public:
    static PageView* create() { return make<PageView>(); }
    PageView();

    /// The page's position counts from the corner of its own place in the row.
    void addPage(Node* page);
    void scrollToPage(int page);

protected:
    void endDrag(bool fling) override;

private:
    int pageCount = 0, currentPage = 0;
};

} // namespace engine
