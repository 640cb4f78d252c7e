#include "host/desktop/drawing/decoder.h"

#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace sporivex {
namespace {

std::size_t processorsOfThisProcess() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return std::max(1U, std::thread::hardware_concurrency());
    return static_cast<std::size_t>(CPU_COUNT(&set));
}

} // namespace

Decoder::Decoder(const Resources& resources, std::function<void()> onDecoded)
    : resources_(resources), onDecoded_(std::move(onDecoded)) {
    // Decoded pixels live only until they are uploaded. Once a large block has been freed, malloc would
    // begin to carve blocks of that size out of its heaps, which then keep what was freed; a fixed limit
    // has each block above it mapped on its own and given back to the system when it is freed.
    constexpr int ownMappingFrom = 256 * 1024;
    static const bool isLimited = mallopt(M_MMAP_THRESHOLD, ownMappingFrom) == 1;
    (void)isLimited;
    const std::size_t urgent = urgentThreadsFor(processorsOfThisProcess());
    for (std::size_t i = 0; i < urgent; ++i) threads_.emplace_back([this] { work(true); });
    threads_.emplace_back([this] {
        // Behind what is being shown, but never so far behind that a frame waits long for it.
        constexpr int politeness = 10;
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), politeness);
        work(false);
    });
}

Decoder::~Decoder() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void Decoder::request(std::string_view path, std::string file, bool isUrgent) {
    {
        const std::scoped_lock lock(mutex_);
        if (jobs_.contains(path)) return;
        auto job = std::make_shared<Job>(Job{.path = path, .file = std::move(file)});
        jobs_.emplace(path, job);
        (isUrgent ? urgent_ : later_).push_back(std::move(job));
    }
    changed_.notify_all();
}

bool Decoder::isRequested(std::string_view path) const {
    const std::scoped_lock lock(mutex_);
    return jobs_.contains(path);
}

Surface Decoder::take(std::string_view path) {
    std::unique_lock lock(mutex_);
    const auto found = jobs_.find(path);
    if (found == jobs_.end()) return nullptr;
    const std::shared_ptr<Job> job = found->second;
    if (!job->isBegun) {
        std::erase(urgent_, job);
        std::erase(later_, job);
        decode(*job, lock);
    }
    changed_.wait(lock, [&] { return job->isDone; });
    if (const auto still = jobs_.find(path); still != jobs_.end() && still->second == job) jobs_.erase(still);
    return std::move(job->pixels);
}

std::vector<std::pair<std::string_view, Surface>> Decoder::takeDecoded() {
    std::vector<std::pair<std::string_view, Surface>> decoded;
    const std::scoped_lock lock(mutex_);
    std::erase_if(jobs_, [&](const auto& entry) {
        const Job& job = *entry.second;
        if (!job.isDone) return false;
        decoded.emplace_back(job.path, std::move(entry.second->pixels));
        return true;
    });
    return decoded;
}

void Decoder::awaitRequested() {
    std::unique_lock lock(mutex_);
    changed_.wait(
        lock, [&] { return std::ranges::all_of(jobs_, [](const auto& entry) { return entry.second->isDone; }); });
}

void Decoder::clear() {
    const std::scoped_lock lock(mutex_);
    jobs_.clear();
    urgent_.clear();
    later_.clear();
}

void Decoder::work(bool isUrgent) {
    auto& queue = isUrgent ? urgent_ : later_;
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return isStopping_ || !queue.empty(); });
        if (isStopping_) return;
        const std::shared_ptr<Job> job = std::move(queue.front());
        queue.pop_front();
        decode(*job, lock);
        if (onDecoded_) {
            lock.unlock();
            onDecoded_();
            lock.lock();
        }
    }
}

void Decoder::decode(Job& job, std::unique_lock<std::mutex>& lock) {
    job.isBegun = true;
    lock.unlock();
    Surface pixels = resources_.decodePicture(job.file);
    lock.lock();
    job.pixels = std::move(pixels);
    job.isDone = true;
    changed_.notify_all();
}

} // namespace sporivex
