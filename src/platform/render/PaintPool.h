#pragma once
// A few threads that paint pictures while the frame waits: run(n, fn) calls fn(0..n-1)
// spread over the pool's threads and the calling one, and returns once every call is done.
// Made at its first use with more than one call; one run at a time.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::render {

class PaintPool {
public:
    // The pool shared by the compositors of the process.
    static PaintPool& shared();

    explicit PaintPool(int threads);
    ~PaintPool();
    PaintPool(const PaintPool&) = delete;
    PaintPool& operator=(const PaintPool&) = delete;

    void run(size_t n, const std::function<void(size_t)>& fn);
    int threads() const { return threads_; }

private:
    void work();
    // Takes and runs calls of the current run until none is left.
    void drain(const std::function<void(size_t)>& fn, size_t n);

    int threads_;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(size_t)>* fn_ = nullptr;
    size_t n_ = 0, next_ = 0, finished_ = 0;
    uint64_t run_ = 0;
    int busy_ = 0;  // workers inside the current run
    bool stop_ = false;
};

// Memory for painted pixels, mapped from the system apart from malloc's heap and kept for
// the next frames: made between the textures and given back, it would leave the heap in
// holes; mapped anew each time, every page would be faulted in and cleared again.
class PixelBlock {
public:
    PixelBlock() = default;
    ~PixelBlock();
    PixelBlock(const PixelBlock&) = delete;
    PixelBlock& operator=(const PixelBlock&) = delete;
    // `bytes` of cleared memory (null when there is none), until the next take; when the
    // block grows, it grows to at least `atLeast`.
    unsigned char* take(size_t bytes, size_t atLeast = 0);
    size_t size() const { return bytes_; }

private:
    unsigned char* data_ = nullptr;
    size_t bytes_ = 0;
    size_t dirty_ = 0;  // how far it may have been written
};

}  // namespace platform::render
