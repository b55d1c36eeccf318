#pragma once

#include "game/data/Chapter.h"

#include <string>

/// Which chapters are open. A chapter may wait for more than the last stage of the one before it: a team level, or the
/// next normal chapter for a hard one.
namespace vexmoor::StoryProgress {

struct ChapterLock {
    bool open = true;
    /// What to tell the player while it is not.
    std::wstring message;
};

int getChapter(Chapter::GameDifficulty difficulty);
ChapterLock isChapterUnlocked(Chapter::GameDifficulty difficulty, int chapter);
/// Moves the player on to the next chapter, and saves, if what held it back is now met. Returns whether it did.
bool completeHeldBackMove(Chapter::GameDifficulty difficulty);

} // namespace vexmoor::StoryProgress
