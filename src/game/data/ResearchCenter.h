#pragma once

#include "engine/scene/Layer.h"
#include "game/Prelude.h"

#include <cstdint>

namespace vexmoor {

/// The running research: its clock, its stored keys and its completion, and a layer that shows its countdown.
class ResearchCenter : public Layer {
public:
    static constexpr int IDLE = 0, RESEARCHING = 2;

    static inline int s_researchState = IDLE;
    static inline int s_nResearchingIndex = 0;
    static inline int s_nResearchPeriod = 0;
    static inline std::int64_t s_nResearchStartTime = 0;
    static inline int s_nResearchTimeTick = 0;

    /// Picks up the research named by the stored keys, and completes it if its time has passed.
    static void restoreResearch();
    /// Counts one second of a running research.
    static void tickResearch();
    static void researchComplete();

    static ResearchCenter* create() { return make<ResearchCenter>(); }
    bool init();
    void initResearch();
    /// Starts the item at `s_nResearchingIndex`.
    void startResearch();
    void startResearchCD();
};

} // namespace vexmoor
