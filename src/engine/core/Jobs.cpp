#include "engine/core/Jobs.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

constexpr int LOADING_THREADS = 3;

class WorkQueue {
public:
    explicit WorkQueue(int threads) : threadCount(threads) {}
    ~WorkQueue() { shutdown(); }

    void add(std::function<void()> work, std::function<void()> done)
    {
        const std::scoped_lock guard(lock);
        while (std::ssize(workers) < threadCount)
            workers.emplace_back([this] { serve(); });
        Job& job = jobs.emplace_back(Job{std::move(work), std::move(done)});
        if (job.work) {
            waiting.push_back(&job);
            changed.notify_all();
        } else {
            job.finished = true;
        }
    }

    /// How many jobs at the head of the queue have finished.
    std::size_t readyCount()
    {
        const std::scoped_lock guard(lock);
        return std::ranges::find(jobs, false, &Job::finished) - jobs.begin();
    }

    void deliver(std::size_t count)
    {
        for (; count > 0 && !jobs.empty(); --count) {
            std::unique_lock guard(lock);
            const Job job = std::move(jobs.front());
            jobs.pop_front();
            guard.unlock();
            if (job.done)
                job.done();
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
        for (auto& worker : workers)
            worker.join();
        workers.clear();
        closing = false;
        std::deque<Job>().swap(jobs);
    }

private:
    struct Job {
        std::function<void()> work, done;
        bool finished = false;
    };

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

    const int threadCount;
    std::mutex lock;
    std::condition_variable changed;
    std::deque<Job> jobs;
    std::deque<Job*> waiting;
    std::vector<std::thread> workers;
    bool closing = false;
};

std::array<WorkQueue, 2>& lanes()
{
    static std::array<WorkQueue, 2> queues{WorkQueue(LOADING_THREADS), WorkQueue(1)};
    return queues;
}

} // namespace

void Jobs::run(std::function<void()> work, std::function<void()> done, Lane lane)
{
    lanes()[static_cast<std::size_t>(lane)].add(std::move(work), std::move(done));
}

void Jobs::deliver()
{
    // Counted first: a job that a completion submits belongs to a later frame, however fast it is.
    auto& [loading, network] = lanes();
    const std::size_t loads = loading.readyCount();
    const std::size_t replies = network.readyCount();
    loading.deliver(loads);
    network.deliver(replies);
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
