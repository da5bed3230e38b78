#pragma once

#include <functional>
#include <future>
#include <memory>

namespace velmora::workers {

/// Starts the threads that run jobs beside the main thread, unless they run already. A host starts them before it
/// opens the screen: a thread that is started while the OpenGL driver loads waits for the loader.
void start();

/// Posts `job` to the threads, starting them first if need be. Jobs start in the order they are posted.
void post(std::function<void()> job);

/// Runs `job` on the threads; the future holds what it returns.
template <typename Job>
auto run(Job job) -> std::future<decltype(job())> {
    auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
    auto result = task->get_future();
    post([task] { (*task)(); });
    return result;
}

}  // namespace velmora::workers
