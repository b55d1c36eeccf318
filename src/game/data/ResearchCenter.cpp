/*
 * Runs one research at a time and shows its countdown. The running item, its start and its state
 * are static and mirrored in settings keys: startResearch stores them, and restoreResearch picks
 * them up again. tickResearch advances the count, and researchComplete applies the result once the
 * period is reached, either from a tick or during the restore.
 */
#include "game/data/ResearchCenter.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Settings.h"
#include "game/data/Player.h"
#include "game/util/Util.h"

namespace vexmoor {

namespace {

constexpr const char* START_TIME_KEY = "ResearchStartTime";
constexpr const char* INDEX_KEY = "ResearchingIndex";
constexpr const char* STATE_KEY = "Researching";

const ResearchItem& runningItem()
{
    // There is no range check here, so s_nResearchingIndex must already name an item in AllItems.
    return ResearchItem::AllItems[ResearchCenter::s_nResearchingIndex];
}

} // namespace

void ResearchCenter::restoreResearch()
{
    const std::int64_t index = Settings::getInteger(Player::TAG(INDEX_KEY));
    // The index is checked in 64 bits before it is narrowed and used. A stored index out of range
    // counts as no research running.
    const bool running = Settings::getInteger(Player::TAG(STATE_KEY)) == RESEARCHING && index >= 0 &&
                         index < std::ssize(ResearchItem::AllItems);
    s_researchState = running ? RESEARCHING : IDLE;
    if (!running)
        return;

    s_nResearchingIndex = static_cast<int>(index);
    s_nResearchPeriod = runningItem().m_nPeriod;
    s_nResearchStartTime = std::max<std::int64_t>(Settings::getInteger(Player::TAG(START_TIME_KEY)), 0);
    // A clock that was set back starts the research's time anew. The start has a key of its own, so storing it
    // stores nothing of the record but what was stored last.
    if (Util::beginAgainIfAhead(s_nResearchStartTime)) {
        Settings::setInteger(Player::TAG(START_TIME_KEY), s_nResearchStartTime);
        Settings::flush();
    }
    // Any time beyond the period completes the research all the same.
    s_nResearchTimeTick =
        static_cast<int>(std::min<std::int64_t>(Util::now() - s_nResearchStartTime, s_nResearchPeriod));
    // Completes a research whose period ran out while the game was closed.
    if (s_nResearchTimeTick >= s_nResearchPeriod)
        researchComplete();
}

void ResearchCenter::tickResearch()
{
    // The counter moves only while a research runs. The restore sets it from Util::now, so ticks
    // must come at the pace of that clock.
    if (s_researchState == RESEARCHING && ++s_nResearchTimeTick >= s_nResearchPeriod)
        researchComplete();
}

void ResearchCenter::researchComplete()
{
    const ResearchItem& item = runningItem();
    Player& player = *Player::getInstance();
    player.research4Cards(item, false);
    item.applyResearch2Fort(false);
    player.Research[item.m_type][item.m_effect] = item.m_nLevel;
    // Not flushed here: the flush in storeAnswer stores it together with the new level, so the
    // research is not marked idle before its result is set.
    Settings::setInteger(Player::TAG(STATE_KEY), IDLE);
    s_researchState = IDLE;
    // startResearch does not reset the counter, so the next research relies on this.
    s_nResearchTimeTick = 0;
    // The clock completes it, maybe while a screen holds a step of its own half done: only the levels are stored.
    player.storeAnswer({.members = {"Research"}});
}

bool ResearchCenter::init()
{
    initResearch();
    return true;
}

void ResearchCenter::initResearch()
{
    const Player& player = *Player::getInstance();
    if (s_researchState == RESEARCHING && player.LV >= runningItem().m_nRequiredLevel)
        startResearchCD();

    for (ResearchItem& item : ResearchItem::AllItems) {
        if (player.LV >= item.m_nRequiredLevel)
            item.m_state = ResearchItem::AVAILABLE;
        const auto group = player.Research.find(item.m_type);
        // Overrides AVAILABLE. A recorded level of 3 marks the items of levels 1 to 3 of that
        // effect as done.
        if (group != player.Research.end() && group->second.contains(item.m_effect) &&
            group->second.at(item.m_effect) >= item.m_nLevel)
            item.m_state = ResearchItem::DONE;
    }
}

void ResearchCenter::startResearch()
{
    s_nResearchPeriod = runningItem().m_nPeriod;
    s_nResearchStartTime = Util::now();
    s_researchState = RESEARCHING;
    Settings::setInteger(Player::TAG(START_TIME_KEY), s_nResearchStartTime);
    Settings::setInteger(Player::TAG(INDEX_KEY), s_nResearchingIndex);
    Settings::setInteger(Player::TAG(STATE_KEY), s_researchState);
    // One flush after all three keys, so that the state is not flushed ahead of its index and
    // start time.
    Settings::flush();
    startResearchCD();
}

void ResearchCenter::startResearchCD()
{
    constexpr int SHADE_OPACITY = 150;
    Sprite* shade = Sprite::create("ResearchCD.png");
    shade->setOpacity(SHADE_OPACITY);
    ProgressTimer* timer = ProgressTimer::create(shade);
    addChild(timer);

    const auto period = static_cast<float>(s_nResearchPeriod);
    // The share still to run: 50 of 200 elapsed gives 75.
    const float percentLeft = (1 - static_cast<float>(s_nResearchTimeTick) / period) * 100;
    timer->runAction(act::sequence({act::progressFromTo(period, percentLeft, 0), act::removeSelf()}));
}

} // namespace vexmoor
