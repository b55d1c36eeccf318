// Stars, dates and the daily reset.

#include "game/util/Util.h"

#include "engine/core/Clock.h"
#include "game/data/Player.h"

#include <chrono>

namespace vexmoor {

namespace {

std::chrono::sys_days calendarDay(const std::tm& date)
{
    return std::chrono::year(date.tm_year + 1900) / (date.tm_mon + 1) / date.tm_mday;
}

/// The local date as the record keeps it, in days from 1 January 1970.
int storedDate(std::chrono::sys_days date)
{
    return static_cast<int>(date.time_since_epoch().count());
}

/// Whether the weekly step of `weekday` is due in a reset today after one on `lastReset` (a stored date, 0 for none):
/// once when that weekday came since, however many weeks were missed. With no date of the last reset, or with the
/// clock set back before it, only a reset on that weekday runs the step.
bool weekdayCameSince(Util::Weekday weekday, int lastReset, std::chrono::sys_days today)
{
    const int daysSinceWeekday =
        static_cast<int>((std::chrono::weekday(today) - std::chrono::weekday(static_cast<unsigned>(weekday))).count());
    if (lastReset <= 0 || storedDate(today) < lastReset)
        return daysSinceWeekday == 0;
    return storedDate(today) - daysSinceWeekday > lastReset;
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
    Player& player = *Player::getInstance();
    const std::tm local = localTime(now());
    const int today = storedDate(calendarDay(local));
    if (player.LastRefreshDate > 0)
        return today != player.LastRefreshDate;
    // A record from before the date was kept knows only the day of the month. That decides this once, as it always
    // did; when it finds no new day, the last reset is taken to be today's, so that from now on the date decides.
    if (local.tm_mday != player.LastRefreshDay)
        return true;
    player.LastRefreshDate = today;
    player.save2Flash();
    return false;
}

void Util::refreshDaily()
{
    Player& player = *Player::getInstance();
    const std::tm local = localTime(now());
    const std::chrono::sys_days today = calendarDay(local);
    for (DailyMission& mission : player.m_vDailyMissions)
        mission.refresh();
    std::ranges::fill(player.ClearChance, Player::DAILY_CLEAR_CHANCES);
    if (weekdayCameSince(TUESDAY, player.LastRefreshDate, today))
        player.rotateSpecialDraw();
    if (weekdayCameSince(SUNDAY, player.LastRefreshDate, today))
        player.PvPWeeklyScore = 0;
    player.TrialFootmanChance = player.TrialRiderChance = player.TrialShooterChance = player.TrialNoEndChance =
        Player::DAILY_TRIAL_CHANCES;
    player.LastRefreshDay = local.tm_mday;
    player.LastRefreshDate = storedDate(today);
    player.save2Flash();
}

std::int64_t Util::now()
{
    // Never negative, so that the difference of two times cannot overflow.
    return std::clamp<std::int64_t>(Clock::now(), 0, LATEST_TIME);
}

bool Util::beginAgainIfAhead(std::int64_t& start)
{
    const std::int64_t time = now();
    if (start <= time)
        return false;
    start = time;
    return true;
}

std::tm Util::localTime(std::int64_t seconds)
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

int Util::daysUntil(std::int64_t seconds)
{
    return static_cast<int>((calendarDay(localTime(seconds)) - calendarDay(localTime(now()))).count());
}

std::time_t Util::timegm(const std::tm* time)
{
    std::tm fields = *time;
    return ::timegm(&fields);
}

} // namespace vexmoor
