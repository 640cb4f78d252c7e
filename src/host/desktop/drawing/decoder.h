#pragma once

#include "host/desktop/drawing/resources.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace sporivex {

/// Decodes pictures on a few threads of its own, which are kept for good: each thread's allocator then
/// reuses what it freed, instead of a new thread leaving another arena of freed memory behind. Pictures
/// needed for the next frame are decoded at once; the others by one more thread, at a lower priority, so
/// that they hardly slow what is being shown.
class Decoder {
public:
    /// `onDecoded` is called on a decoding thread each time a picture is ready.
    explicit Decoder(const Resources& resources, std::function<void()> onDecoded = {});
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder();

    /// Has `file` decoded for `path` (which must outlive the request), unless `path` is asked for already.
    void request(std::string_view path, std::string file, bool isUrgent);
    bool isRequested(std::string_view path) const;
    /// Waits for a picture asked for, decoding it on this thread when no other has begun it. Null when it
    /// cannot be decoded or was not asked for.
    Surface take(std::string_view path);
    /// The pictures decoded so far, now in the caller's hands; null for those that cannot be.
    std::vector<std::pair<std::string_view, Surface>> takeDecoded();
    /// Waits until every picture asked for, urgent or not, has been decoded (or found undecodable).
    void awaitRequested();
    /// Forgets every request; what is being decoded is thrown away when it is ready.
    void clear();

    /// How many threads of its own it runs on so many processors.
    static std::size_t threadsFor(std::size_t processors) { return urgentThreadsFor(processors) + 1; }

private:
    struct Job {
        std::string_view path;
        std::string file;
        bool isBegun = false;
        bool isDone = false;
        Surface pixels;
    };
    using Jobs = std::map<std::string_view, std::shared_ptr<Job>>;

    /// The thread that waits for a picture decodes too, so together they use each processor once.
    static std::size_t urgentThreadsFor(std::size_t processors) {
        return std::clamp<std::size_t>(processors, 2, 8) - 1;
    }
    void work(bool isUrgent);
    /// Decodes with the lock released.
    void decode(Job& job, std::unique_lock<std::mutex>& lock);

    const Resources& resources_;
    std::function<void()> onDecoded_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Jobs jobs_;
    std::deque<std::shared_ptr<Job>> urgent_;
    std::deque<std::shared_ptr<Job>> later_;
    bool isStopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace sporivex
