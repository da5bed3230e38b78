#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <list>

#include "engine/core/owned.h"

namespace velmora::http {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kWaitMillis = 100;

/// The hosts that are never reached through a proxy: this machine, and those that the user exempts.
std::string directHosts() {
    const char* exempt = std::getenv("no_proxy");
    if (!exempt) exempt = std::getenv("NO_PROXY");
    if (exempt && std::string_view(exempt) == "*") return exempt;
    return fmt::format("localhost,127.0.0.1,::1,{}", exempt ? exempt : "");
}

/// One request, from its sending to its completion.
class Transfer {
public:
    Transfer(CURLM* multi, Request request, Completion completion)
        : multi_(multi), request_(std::move(request)), completion_(std::move(completion)), easy_(curl_easy_init()) {
        response_.tag = request_.tag;
        if (easy_) configure();
        if (curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK) end(CURLE_FAILED_INIT);
    }

    ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

    bool uses(const CURL* easy) const { return easy_.get() == easy; }
    bool hasEnded() const { return ended_; }

    void end(CURLcode result) {
        ended_ = true;
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            response_.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
            response_.body.clear();
        } else if (status / 100 != 2) {
            response_.error = fmt::format("HTTP status {}", status);
        }
    }

    void complete() const {
        if (completion_) completion_(response_);
    }

private:
    void configure() {
        const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); };
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_NOPROXY, directHosts().c_str());
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeoutMillis));
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (request_.method == Method::Post) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.data());
        }
    }

    static size_t receive(char* bytes, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.response_.body.size() + count > transfer.request_.maxResponseBytes) return 0;
        transfer.response_.body.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    Request request_;
    Completion completion_;
    Response response_;
    Owned<CURL, curl_easy_cleanup> easy_;
    bool ended_ = false;
};

struct Client {
    Owned<CURLM, curl_multi_cleanup> multi;
    std::list<Transfer> transfers;
} client;

void advanceTransfers() {
    int count = 0;
    curl_multi_perform(client.multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(client.multi.get(), &count)) {
        for (Transfer& transfer : client.transfers) {
            if (transfer.uses(message->easy_handle)) transfer.end(message->data.result);
        }
    }
}

}  // namespace

void send(Request request, Completion completion) {
    // Starting curl takes a while, and most sittings never go online.
    if (!client.multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        client.multi.reset(curl_multi_init());
    }
    client.transfers.emplace_back(client.multi.get(), std::move(request), std::move(completion));
}

void poll() {
    if (client.transfers.empty()) return;
    advanceTransfers();
    // Set aside first, because a completion may send again.
    std::list<Transfer> ended;
    for (auto next = client.transfers.begin(); next != client.transfers.end();) {
        const auto transfer = next++;
        if (transfer->hasEnded()) ended.splice(ended.end(), client.transfers, transfer);
    }
    for (const Transfer& transfer : ended) transfer.complete();
}

int pendingCount() {
    return static_cast<int>(client.transfers.size());
}

void finishTransfers() {
    while (!std::ranges::all_of(client.transfers, &Transfer::hasEnded)) {
        curl_multi_poll(client.multi.get(), nullptr, 0, kWaitMillis, nullptr);
        advanceTransfers();
    }
}

void shutDown() {
    client.transfers.clear();
    client.multi.reset();
}

std::string escape(std::string_view text) {
    if (text.empty()) return {};
    const Owned<char, curl_free> escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

}  // namespace velmora::http
