/*
 * Writes each usage event as one line of text to the engine's journal. The events go through a
 * single template that joins name and values, while update adds up frame times in a counter shared
 * by the whole process. Going to the background and ending report that counter, and start sets it
 * back to zero.
 */
#include "platform/Analytics.h"

#include "engine/core/Journal.h"

#include <sstream>

namespace platform {

namespace {

double sessionSeconds = 0;

/// An event is its name and its values, separated by blanks.
template <class... Values>
void report(const char* event, const Values&... values)
{
    std::ostringstream line;
    // The default of six digits would print 1234567.5 as 1.23457e+06.
    line.precision(12);
    line << event;
    ((line << ' ' << values), ...);
    engine::Journal::analytics(line.str());
}

} // namespace

void Analytics::setJavaVM(void*) {}

void Analytics::start(const std::string& applicationKey, const std::string& channel)
{
    sessionSeconds = 0;
    report("start", applicationKey, channel);
}

void Analytics::update(float dt)
{
    sessionSeconds += dt;
}

void Analytics::enterBackground()
{
    // The cast drops the fraction, so 59.9 seconds are reported as 59. The count goes on
    // afterwards if update is still called.
    report("background", static_cast<long>(sessionSeconds));
}

void Analytics::enterForeground()
{
    report("foreground");
}

void Analytics::end()
{
    report("end", static_cast<long>(sessionSeconds));
}

void Analytics::startLevel(const std::string& level)
{
    report("startLevel", level);
}

void Analytics::finishLevel(const std::string& level)
{
    report("finishLevel", level);
}

void Analytics::failLevel(const std::string& level)
{
    report("failLevel", level);
}

void Analytics::spend(const std::string& item, int amount, double price)
{
    report("spend", item, amount, price);
}

void Analytics::setUserInfo(const std::string& userId, int sex, int age, const std::string& source)
{
    // Quoted, so that blanks within the source do not look like separators.
    report("userInfo", userId, sex, age, '"' + source + '"');
}

void Analytics::setUserLevel(const std::string& level)
{
    report("userLevel", level);
}

} // namespace platform
