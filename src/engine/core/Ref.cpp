#include "engine/core/Ref.h"

#include <vector>

namespace engine {

namespace {

int liveObjects = 0;

std::vector<Ref*>& releasePool()
{
    // Never destroyed, so that statics which let go of objects at exit can still use it.
    static auto* pool = new std::vector<Ref*>;
    return *pool;
}

} // namespace

Ref::Ref()
{
    ++liveObjects;
}

Ref::~Ref()
{
    --liveObjects;
    if (tombstone) {
        tombstone->alive = false;
        unwatch(tombstone);
    }
}

void Ref::release()
{
    if (--references > 0)
        return;
    if (tombstone)
        tombstone->alive = false;
    // A destructor that briefly holds its own object must not delete it a second time.
    references = 1;
    delete this;
}

void Ref::autorelease()
{
    releasePool().push_back(this);
}

void Ref::drainReleasePool()
{
    auto& pool = releasePool();
    // By index, because a destructor may add to the pool.
    for (std::size_t i = 0; i < pool.size(); ++i) // NOLINT(modernize-loop-convert)
        pool[i]->release();
    pool.clear();
}

int Ref::liveCount()
{
    return liveObjects;
}

Ref::Tombstone* Ref::watch() const
{
    if (!tombstone)
        tombstone = new Tombstone;
    ++tombstone->holders;
    return tombstone;
}

void Ref::unwatch(Tombstone* tombstone)
{
    if (tombstone && --tombstone->holders == 0)
        delete tombstone;
}

} // namespace engine
