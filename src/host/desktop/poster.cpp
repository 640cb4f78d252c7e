/*
 * Sends queued forms through one curl multi handle that the worker thread drives. `post` only
 * copies the request into `waiting_` under the lock and wakes the worker, which turns it into a
 * transfer, advances the transfers under way and sleeps until there is more to do. Replies are
 * discarded, and a failed post is not reported.
 */
#include "host/desktop/poster.h"

#include <curl/curl.h>

#include <set>

namespace sporivex {
namespace {

CURL* newTransfer(const std::string& address, const std::string& form) {
    CURL* transfer = curl_easy_init();
    const curl_write_callback discard = [](char*, std::size_t size, std::size_t count, void*) {
        return size * count;
    };
    curl_easy_setopt(transfer, CURLOPT_URL, address.c_str());
    // Copied, because the request is cleared from `waiting_` while the transfer still runs.
    curl_easy_setopt(transfer, CURLOPT_COPYPOSTFIELDS, form.c_str());
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, 15L);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L); // do not wait for a name lookup either
#endif
    return transfer;
}

} // namespace

Poster::Poster() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    transfers_ = curl_multi_init();
    worker_ = std::thread([this] { work(); });
}

Poster::~Poster() {
    isStopping_ = true;
    curl_multi_wakeup(transfers_);
    // The worker uses `transfers_` until it ends, so the join comes before the cleanup.
    worker_.join();
    curl_multi_cleanup(transfers_);
    curl_global_cleanup();
}

void Poster::post(std::string_view address, std::string_view form) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back({std::string(address), std::string(form)});
    curl_multi_wakeup(transfers_);
}

void Poster::work() {
    std::set<CURL*> underWay;
    const auto drop = [&](CURL* transfer) {
        curl_multi_remove_handle(transfers_, transfer);
        curl_easy_cleanup(transfer);
        underWay.erase(transfer);
    };

    while (!isStopping_) {
        {
            const std::scoped_lock lock(mutex_);
            for (const Request& request : waiting_) {
                curl_multi_add_handle(transfers_,
                                      *underWay.insert(newTransfer(request.address, request.form)).first);
            }
            waiting_.clear();
        }
        int left = 0;
        curl_multi_perform(transfers_, &left);
        while (const CURLMsg* done = curl_multi_info_read(transfers_, &left)) drop(done->easy_handle);
        constexpr int anHour = 3'600'000;
        // Ends early on network activity, curl's own timeouts or a wakeup. A wakeup sent before
        // the poll begins makes it return at once, so a new post does not wait out the hour.
        curl_multi_poll(transfers_, nullptr, 0, anHour, nullptr);
    }
    while (!underWay.empty()) drop(*underWay.begin());
}

} // namespace sporivex
