#include "platform/render/PaintPool.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>

namespace platform::render {

PaintPool& PaintPool::shared() {
    // Beside the frame's own thread. Two: the GL driver keeps its own threads for the pixels,
    // and each thread that paints keeps some memory of its own in malloc's arenas (with four,
    // the scroll's peak on SDL's software renderer was 5 MB higher, the park's first frame
    // 49 ms against 55).
    static PaintPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 2));
    return pool;
}

PaintPool::PaintPool(int threads) : threads_(std::max(0, threads)) {}

PaintPool::~PaintPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void PaintPool::run(size_t n, const std::function<void(size_t)>& fn) {
    if (n == 0) return;
    if (n == 1 || threads_ == 0) {
        for (size_t i = 0; i < n; ++i) fn(i);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        while (static_cast<int>(workers_.size()) < threads_) workers_.emplace_back([this] { work(); });
        fn_ = &fn;
        n_ = n;
        next_ = 0;
        finished_ = 0;
        ++run_;
    }
    wake_.notify_all();
    drain(fn, n);
    std::unique_lock<std::mutex> lock(mutex_);
    // Every call done, and no worker still looking at this run's function.
    done_.wait(lock, [&] { return finished_ == n_ && busy_ == 0; });
    fn_ = nullptr;
}

void PaintPool::drain(const std::function<void(size_t)>& fn, size_t n) {
    for (;;) {
        size_t i;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (next_ >= n) return;
            i = next_++;
        }
        fn(i);
        bool last;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            last = ++finished_ == n;
        }
        if (last) done_.notify_all();
    }
}

void PaintPool::work() {
    uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || (fn_ && run_ != seen); });
        if (stop_) return;
        seen = run_;
        const auto* fn = fn_;
        const size_t n = n_;
        ++busy_;
        lock.unlock();
        drain(*fn, n);
        lock.lock();
        if (--busy_ == 0) done_.notify_all();
    }
}

PixelBlock::~PixelBlock() {
    if (data_) munmap(data_, bytes_);
}

unsigned char* PixelBlock::take(size_t bytes, size_t atLeast) {
    if (bytes > bytes_) {
        if (data_) munmap(data_, bytes_);
        data_ = nullptr;
        bytes_ = dirty_ = 0;
        const size_t size = std::max(bytes, atLeast);
        void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) return nullptr;
        data_ = static_cast<unsigned char*>(p);
        bytes_ = size;
    }
    // Pages never written are still clear.
    std::memset(data_, 0, std::min(dirty_, bytes));
    dirty_ = std::max(dirty_, bytes);
    return data_;
}

}  // namespace platform::render
