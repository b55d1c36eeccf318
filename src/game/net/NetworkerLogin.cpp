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

/// Whether a sign-in claimed before any login answered is the sign-in of the back end's day of `time`, at which a login
/// is answered now. One claimed in this run, whose login this is, is. One from an earlier run is when it was made on
/// that day or later, its device's time put on the back end's clock through the offset that the last answer saw; with
/// no offset known yet, when it was made on the device's day that is today.
bool claimedOnThisDay(const Player& player, std::int64_t time)
{
    if (player.SignInClaimTime <= 0)
        return false;
    if (player.m_bSignInClaimedThisRun)
        return true;
    if (!player.LoginClockOffset)
        return Util::daysUntil(player.SignInClaimTime) == 0;
    return !isLaterLocalDay(time, player.SignInClaimTime - *player.LoginClockOffset);
}

/// A back end's date, such as 2015-03-04T05:06:07.890Z, in seconds since the epoch; 0 where it cannot be read. The
/// login's own times leave out the seconds, which only the clocks' offset needs.
std::int64_t readCloudDate(const std::string& text, bool withSeconds)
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
    fields.tm_sec = withSeconds ? Util::toInt(time[2]) : 0;
    const std::time_t seconds = Util::timegm(&fields);
    return seconds > 0 && seconds <= Util::LATEST_TIME ? seconds : 0;
}

} // namespace

std::int64_t Networker::decodeUtcTime(const std::string& text)
{
    return readCloudDate(text, false);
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
        if (claimedOnThisDay(player, time))
            return; // that claim was this day's sign-in
        player.m_bNewLoginDay = true;
        // A day whose reward was never claimed is still the one to claim, so the counter moves on only past a claim.
        if (!std::exchange(player.SignInOwed, true))
            player.LoginCounter = player.LoginCounter % Player::SIGN_IN_DAYS + 1;
    };
    const std::string& date = updatedAt.empty() ? createdAt : updatedAt;
    const std::int64_t time = decodeUtcTime(date);
    if (!updatedAt.empty()) {
        countDay(time);
    } else if (!createdAt.empty() && !objectId.empty()) {
        player.LoginID = objectId;
        changed = true;
        if (player.LoginCounter > 0) { // a new row for a record that has signed in before, after its row was lost
            countDay(time);
        } else {
            player.m_bNewLoginDay = player.SignInOwed = true;
            player.LoginTime = time;
            player.LoginCounter = 1;
        }
    } else {
        report(false);
        return;
    }
    player.m_bLoginAnswered = true;
    changed |= std::exchange(player.SignInClaimTime, 0) != 0;
    player.m_bSignInClaimedThisRun = false;
    if (const std::int64_t sent = readCloudDate(date, true); sent > 0) {
        const std::int64_t offset = Util::now() - sent;
        changed |= std::exchange(player.LoginClockOffset, offset) != offset;
    }
    // Stored at once, so that a later start does not read what this answer changed as it stood before; and alone, for
    // a screen may have a step of its own half done that only that screen stores.
    if (changed)
        player.storeAnswer(
            {.members = {"LoginID", "LoginCounter", "LoginTime", "SignInOwed", "SignInClaimTime", "LoginClockOffset"}});
    report(true);
}

} // namespace vexmoor
