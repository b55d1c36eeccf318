/*
 * Collects entries under one lock, and only while recording; a missing asset is also reported to
 * standard error, recording or not.
 */
#include "engine/core/Journal.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

namespace engine {

namespace {

std::mutex lock;
bool recording = false;
Journal::Entries entries;
// Not emptied by take(), unlike the entries: an asset missed again later is recorded again but not
// printed again.
std::set<std::string> reported;

} // namespace

void Journal::sound(std::string_view path)
{
    const std::scoped_lock guard(lock);
    if (recording)
        entries.sounds.emplace_back(path);
}

void Journal::analytics(std::string_view event)
{
    const std::scoped_lock guard(lock);
    if (recording)
        entries.analytics.emplace_back(event);
}

void Journal::missing(std::string_view kind, std::string_view name)
{
    const std::string entry = std::string(kind).append(" ").append(name);
    const std::scoped_lock guard(lock);
    if (reported.insert(entry).second)
        std::fprintf(stderr, "error: missing or malformed %s\n", entry.c_str());
    if (recording && std::ranges::find(entries.missing, entry) == entries.missing.end())
        entries.missing.push_back(entry);
}

void Journal::startRecording()
{
    const std::scoped_lock guard(lock);
    recording = true;
}

Journal::Entries Journal::take()
{
    const std::scoped_lock guard(lock);
    // Leaves empty lists behind and recording as it was, so the next call gives only what came
    // after.
    return std::exchange(entries, {});
}

} // namespace engine
