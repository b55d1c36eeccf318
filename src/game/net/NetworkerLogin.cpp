// The login, whose server time drives the sign-in days.

#include "game/net/Networker.h"

#include "game/data/Player.h"
#include "game/net/RequestTags.h"
#include "game/util/JSONHelper.h"
#include "game/util/Util.h"

#include <utility>

namespace vexmoor {

namespace {

using enum HttpRequest::Method;

bool isLaterLocalDay(std::int64_t time, std::int64_t earlier)
{
    const std::tm day = Util::localTime(time), earlierDay = Util::localTime(earlier);
    return std::pair(day.tm_year, day.tm_yday) > std::pair(earlierDay.tm_year, earlierDay.tm_yday);
}

/// Whether a sign-in claimed before any login answered was made on the day that a login answered now begins: in this
/// run, whose login this is, or else on the device's day that is today.
bool claimedOnThisDay(const Player& player)
{
    return player.SignInClaimTime > 0 &&
           (player.m_bSignInClaimedThisRun || Util::daysUntil(player.SignInClaimTime) == 0);
}

} // namespace

std::int64_t Networker::decodeUtcTime(const std::string& text)
{
    const std::vector<std::string> halves = Util::split(text, 'T');
    if (halves.size() < 2)
        return 0;
    const std::vector<std::string> date = Util::split(halves[0], '-'), time = Util::split(halves[1], ':');
    if (date.size() < 3 || time.size() < 3)
        return 0;

    std::tm fields{};
    fields.tm_year = Util::toInt(date[0]) - 1900;
    fields.tm_mon = Util::toInt(date[1]) - 1;
    fields.tm_mday = Util::toInt(date[2]);
    fields.tm_hour = Util::toInt(time[0]);
    fields.tm_min = Util::toInt(time[1]);
    const std::time_t seconds = Util::timegm(&fields);
    return seconds > 0 && seconds <= Util::LATEST_TIME ? seconds : 0;
}

void Networker::cloudLogin(CloudCallback callback, Node* node)
{
    const Player& player = *Player::getInstance();
    const bool first = player.LoginID.empty();
    sendCloudCommand(first ? Post : Put, first ? "" : rowPath(player.LoginID),
                     JSONNode::object({{"Counter", player.LoginCounter}}).write(), RequestTag::LOGIN,
                     std::move(callback), node);
}

void Networker::handleCloudLogin(const JSONNode& reply)
{
    Player& player = *Player::getInstance();
    const std::string updatedAt = JSONHelper::optString(reply, "updatedAt");
    const std::string createdAt = JSONHelper::optString(reply, "createdAt");
    const std::string objectId = JSONHelper::optString(reply, "objectId");

    bool changed = false;
    const auto countDay = [&player, &changed](std::int64_t time) {
        // A login time on a later day than the back end's was kept by an older version from a claim on a clock that
        // stood ahead; the back end's day is the one claimed, so that its next day begins the next sign-in day.
        if (time > 0 && isLaterLocalDay(player.LoginTime, time)) {
            player.LoginTime = time;
            changed = true;
            return;
        }
        if (!isLaterLocalDay(time, player.LoginTime))
            return;
        player.LoginTime = time;
        changed = true;
        if (claimedOnThisDay(player))
            return; // that claim was this day's sign-in
        player.m_bNewLoginDay = true;
        // A day whose reward was never claimed is still the one to claim, so the counter moves on only past a claim.
        if (!std::exchange(player.SignInOwed, true))
            player.LoginCounter = player.LoginCounter % Player::SIGN_IN_DAYS + 1;
    };
    if (!updatedAt.empty()) {
        countDay(decodeUtcTime(updatedAt));
    } else if (!createdAt.empty() && !objectId.empty()) {
        player.LoginID = objectId;
        changed = true;
        if (player.LoginCounter > 0) { // a new row for a record that has signed in before, after its row was lost
            countDay(decodeUtcTime(createdAt));
        } else {
            player.m_bNewLoginDay = player.SignInOwed = true;
            player.LoginTime = decodeUtcTime(createdAt);
            player.LoginCounter = 1;
        }
    } else {
        report(false);
        return;
    }
    player.m_bLoginAnswered = true;
    changed |= std::exchange(player.SignInClaimTime, 0) != 0;
    player.m_bSignInClaimedThisRun = false;
    // Stored at once, so that a later start does not read what this answer changed as it stood before; and alone, for
    // a screen may have a step of its own half done that only that screen stores.
    if (changed)
        player.storeAnswer({.members = {"LoginID", "LoginCounter", "LoginTime", "SignInOwed", "SignInClaimTime"}});
    report(true);
}

} // namespace vexmoor
