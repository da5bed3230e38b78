/*
 * Runs posted jobs on a fixed set of threads that share one queue under one mutex. Posting starts
 * the threads if need be, queues the job and wakes one thread, which takes the oldest job.
 */
#include "engine/core/workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora::workers {
namespace {

// Enough to decode the pages of the first scene side by side.
constexpr unsigned kMostThreads = 8;
constexpr unsigned kFewestThreads = 2;

struct Pool {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> jobs;
    std::vector<std::jthread> threads;  // Last, so that they stop before the queue goes.

    void work(std::stop_token stop) {
        while (true) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                // False only once a stop is asked for and the queue is empty, so jobs already
                // queued still run.
                if (!wake.wait(lock, stop, [this] { return !jobs.empty(); })) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Run with the mutex released, so that other threads can take jobs and a job can post
            // more.
            job();
        }
    }
} pool;

}  // namespace

void start() {
    const std::scoped_lock lock(pool.mutex);
    if (!pool.threads.empty()) return;
    // An unknown count is reported as 0 and gives 2 threads; 16 gives 8.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), kFewestThreads, kMostThreads);
    for (unsigned i = 0; i < count; ++i) pool.threads.emplace_back([](std::stop_token stop) { pool.work(stop); });
}

void post(std::function<void()> job) {
    // Must come before the lock below: `start` takes the same mutex, which is not recursive.
    start();
    {
        const std::scoped_lock lock(pool.mutex);
        pool.jobs.push_back(std::move(job));
    }
    pool.wake.notify_one();
}

}  // namespace velmora::workers
