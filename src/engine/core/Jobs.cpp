/*
 * Runs work on background threads and brings the completions back to the thread that calls
 * deliver(). Each lane keeps a list of its jobs in the order of submission and a queue of pointers
 * to those not yet started. Workers take from the queue and mark jobs finished; deliver() moves
 * finished jobs out of the lists and calls their completions with no lock held.
 */
#include "engine/core/Jobs.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

constexpr int LOADING_THREADS = 3, NETWORK_THREADS = 4;

struct Job {
    std::function<void()> work, done;
    bool finished = false;
};

class WorkQueue {
public:
    WorkQueue(int threads, bool keepOrder) : threadCount(threads), ordered(keepOrder) {}
    ~WorkQueue() { shutdown(); }

    void add(std::function<void()> work, std::function<void()> done)
    {
        const std::scoped_lock guard(lock);
        // Threads start with the first job, and anew after a shutdown; lowering the count ends
        // none that already run.
        while (std::ssize(workers) < threadCount)
            workers.emplace_back([this] { serve(); });
        // List nodes keep their address, so the pointer stays good while other jobs come and go.
        Job& job = jobs.emplace_back(Job{std::move(work), std::move(done)});
        if (job.work) {
            waiting.push_back(&job);
            changed.notify_all();
        } else {
            // In an ordered lane it still takes its turn behind the earlier jobs.
            job.finished = true;
        }
    }

    void setThreadCount(int threads) { threadCount = threads; }

    /// Moves the jobs whose completions may run now to the end of `ready`.
    void takeFinished(std::list<Job>& ready)
    {
        const std::scoped_lock guard(lock);
        // With A and C finished and B still running, an ordered lane gives up only A, an unordered
        // one A and C.
        for (auto job = jobs.begin(); job != jobs.end() && (job->finished || !ordered);) {
            const auto current = job++;
            if (current->finished)
                ready.splice(ready.end(), jobs, current);
        }
    }

    void wait()
    {
        std::unique_lock guard(lock);
        changed.wait(guard, [this] { return std::ranges::all_of(jobs, &Job::finished); });
    }

    void shutdown()
    {
        {
            const std::scoped_lock guard(lock);
            closing = true;
            waiting.clear();
            changed.notify_all();
        }
        // Joined without the lock, which a worker needs in order to finish its job.
        for (auto& worker : workers)
            worker.join();
        workers.clear();
        closing = false;
        // Only after the joins, since a worker uses its job until the work has ended.
        std::list<Job>().swap(jobs);
    }

private:
    void serve()
    {
        std::unique_lock guard(lock);
        while (true) {
            changed.wait(guard, [this] { return closing || !waiting.empty(); });
            if (closing)
                return;
            Job* job = waiting.front();
            waiting.pop_front();
            guard.unlock();
            job->work();
            guard.lock();
            job->finished = true;
            changed.notify_all();
        }
    }

    int threadCount;
    const bool ordered;
    std::mutex lock;
    std::condition_variable changed;
    std::list<Job> jobs;
    std::deque<Job*> waiting;
    std::vector<std::thread> workers;
    bool closing = false;
};

std::array<WorkQueue, 2>& lanes()
{
    // In the order of Jobs::Lane, whose values are the indices.
    static std::array<WorkQueue, 2> queues{WorkQueue(LOADING_THREADS, true), WorkQueue(NETWORK_THREADS, false)};
    return queues;
}

} // namespace

void Jobs::run(std::function<void()> work, std::function<void()> done, Lane lane)
{
    lanes()[static_cast<std::size_t>(lane)].add(std::move(work), std::move(done));
}

void Jobs::deliver()
{
    // Collected first: a job that a completion submits belongs to a later frame, however fast it is.
    std::list<Job> ready;
    for (auto& lane : lanes())
        lane.takeFinished(ready);
    for (const Job& job : ready) {
        if (job.done)
            job.done();
    }
}

void Jobs::serialiseNetwork()
{
    lanes()[static_cast<std::size_t>(Lane::Network)].setThreadCount(1);
}

void Jobs::wait()
{
    for (auto& lane : lanes())
        lane.wait();
}

void Jobs::shutdown()
{
    for (auto& lane : lanes())
        lane.shutdown();
}

} // namespace engine
