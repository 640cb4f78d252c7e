#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sporivex {

/// Posts forms from a thread of its own. Neither posting nor destruction waits for a server.
class Poster {
public:
    Poster();
    Poster(const Poster&) = delete;
    Poster& operator=(const Poster&) = delete;
    ~Poster();

    void post(std::string_view address, std::string_view form);

private:
    struct Request {
        std::string address;
        std::string form;
    };

    void work();

    void* transfers_;
    std::mutex mutex_;
    std::vector<Request> waiting_;
    std::atomic<bool> isStopping_ = false;
    std::thread worker_;
};

} // namespace sporivex
