// Stars, dates and the daily reset.

#include "game/util/Util.h"

#include "engine/core/Clock.h"
#include "game/data/Player.h"

#include <chrono>
#include <climits>

namespace vexmoor {

namespace {

std::chrono::sys_days calendarDay(const std::tm& date)
{
    return std::chrono::year(date.tm_year + 1900) / (date.tm_mon + 1) / date.tm_mday;
}

} // namespace

int Util::getStageStarNumber(Chapter::GameDifficulty difficulty, int stage)
{
    const std::vector<int>& stars = Player::getInstance()->getStars(difficulty);
    return stage >= 1 && stage <= std::ssize(stars) ? stars[stage - 1] : 0;
}

int Util::getChapterStarNumber(Chapter::GameDifficulty difficulty, int chapter)
{
    int sum = 0;
    for (int mission = 1; mission <= Chapter::MISSIONS_PER_CHAPTER; ++mission)
        sum += getStageStarNumber(difficulty, Chapter::stageOf(chapter, mission));
    return sum;
}

bool Util::needRefreshDaily()
{
    return getCurrentDay() != Player::getInstance()->LastRefreshDay;
}

void Util::refreshDaily()
{
    Player& player = *Player::getInstance();
    for (DailyMission& mission : player.m_vDailyMissions)
        mission.refresh();
    std::ranges::fill(player.ClearChance, Player::DAILY_CLEAR_CHANCES);
    if (getCurrentDayOfWeek() == TUESDAY)
        player.rotateSpecialDraw();
    if (getCurrentDayOfWeek() == SUNDAY)
        player.PvPWeeklyScore = 0;
    player.TrialFootmanChance = player.TrialRiderChance = player.TrialShooterChance = player.TrialNoEndChance =
        Player::DAILY_TRIAL_CHANCES;
    player.LastRefreshDay = getCurrentDay();
    player.save2Flash();
}

int Util::now()
{
    // Never negative, so that the difference of two times cannot overflow.
    return static_cast<int>(std::clamp<std::time_t>(Clock::now(), 0, INT_MAX));
}

std::tm Util::localTime(int seconds)
{
    const std::time_t moment = seconds;
    std::tm fields{};
    localtime_r(&moment, &fields);
    return fields;
}

int Util::getCurrentDay()
{
    return localTime(now()).tm_mday;
}

int Util::getCurrentDayOfWeek()
{
    return localTime(now()).tm_wday;
}

std::pair<int, int> Util::getMonthAndDay(int days)
{
    namespace chrono = std::chrono;
    const chrono::year_month_day date = calendarDay(localTime(now())) + chrono::days(days);
    return {static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())};
}

int Util::daysUntil(int seconds)
{
    return static_cast<int>((calendarDay(localTime(seconds)) - calendarDay(localTime(now()))).count());
}

std::time_t Util::timegm(const std::tm* time)
{
    std::tm fields = *time;
    return ::timegm(&fields);
}

} // namespace vexmoor
