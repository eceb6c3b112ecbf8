/*
 * Collects tasks in one mutex-guarded list that threads can add to, and runs them in batches on
 * the thread that drains it.
 */
#include "platform/core/MainQueue.h"

#include <mutex>
#include <vector>

namespace platform::mainqueue {

namespace {
std::mutex& mutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& pending() {
    static std::vector<std::function<void()>> p;
    return p;
}
}  // namespace

void post(std::function<void()> task) {
    std::lock_guard lock(mutex());
    pending().push_back(std::move(task));
}

int drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex());
        // Taking the whole list and releasing the lock before running it lets a task call post()
        // without deadlocking on the mutex.
        batch.swap(pending());
    }
    for (auto& t : batch) {
        if (t) t();
    }
    return static_cast<int>(batch.size());
}

void clear() {
    std::lock_guard lock(mutex());
    pending().clear();
}

}  // namespace platform::mainqueue
