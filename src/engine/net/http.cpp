#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <list>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/owned.h"
#include "engine/core/shared_library.h"
#include "engine/core/workers.h"

namespace velmora::http {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kWaitMillis = 100;

/// What HTTP asks of libcurl.
struct CurlFunctions : FunctionTable {
    using FunctionTable::FunctionTable;

    VELMORA_FUNCTION(curl_, global_init);
    VELMORA_FUNCTION(curl_, easy_init);
    VELMORA_FUNCTION(curl_, easy_setopt);
    VELMORA_FUNCTION(curl_, easy_getinfo);
    VELMORA_FUNCTION(curl_, easy_strerror);
    VELMORA_FUNCTION(curl_, easy_cleanup);
    VELMORA_FUNCTION(curl_, multi_init);
    VELMORA_FUNCTION(curl_, multi_add_handle);
    VELMORA_FUNCTION(curl_, multi_remove_handle);
    VELMORA_FUNCTION(curl_, multi_perform);
    VELMORA_FUNCTION(curl_, multi_info_read);
    VELMORA_FUNCTION(curl_, multi_poll);
    VELMORA_FUNCTION(curl_, multi_cleanup);
};

constinit SharedLibrary<CurlFunctions> curlLibrary(VELMORA_CURL_FILE);

// Called once there is a transfer, and so the library.
const CurlFunctions& curl() {
    return *curlLibrary.get();
}

void cleanUpEasy(CURL* easy) {
    curl().easy_cleanup(easy);
}

void cleanUpMulti(CURLM* multi) {
    curl().multi_cleanup(multi);
}

/// The hosts that are never reached through a proxy: this machine, and those that the user exempts.
std::string directHosts() {
    const char* exempt = std::getenv("no_proxy");
    if (!exempt) exempt = std::getenv("NO_PROXY");
    if (exempt && std::string_view(exempt) == "*") return exempt;
    return fmt::format("localhost,127.0.0.1,::1,{}", exempt ? exempt : "");
}

/// One request, from its sending to its completion. It starts once curl has loaded.
class Transfer {
public:
    Transfer(Request request, Completion completion)
        : request_(std::move(request)), completion_(std::move(completion)) {
        response_.tag = request_.tag;
    }

    ~Transfer() {
        if (multi_) curl().multi_remove_handle(multi_, easy_.get());
    }

    /// With no `multi`, there is no curl, and the request fails at once.
    void start(CURLM* multi) {
        if (!multi) {
            ended_ = true;
            response_.error = "There is no libcurl, so the game is offline";
            response_.sent = false;
            return;
        }
        multi_ = multi;
        easy_.reset(curl().easy_init());
        if (easy_) configure();
        if (curl().multi_add_handle(multi_, easy_.get()) != CURLM_OK) end(CURLE_FAILED_INIT);
    }

    bool hasStarted() const { return multi_ || ended_; }
    bool uses(const CURL* easy) const { return easy_.get() == easy; }
    bool hasEnded() const { return ended_; }

    void end(CURLcode result) {
        ended_ = true;
        long status = 0;
        curl().easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        // curl stamps the moment before a request goes out with at least a microsecond.
        curl_off_t untilSending = 0;
        curl().easy_getinfo(easy_.get(), CURLINFO_PRETRANSFER_TIME_T, &untilSending);
        response_.sent = untilSending > 0;
        if (result != CURLE_OK) {
            response_.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl().easy_strerror(result);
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
        const auto set = [this](CURLoption option, auto value) { curl().easy_setopt(easy_.get(), option, value); };
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_NOPROXY, directHosts().c_str());
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeoutMillis));
        // curl sends a request again by itself when a connection that it reused closes before any answer.
        if (request_.once) set(CURLOPT_FRESH_CONNECT, 1L);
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

    CURLM* multi_ = nullptr;
    Request request_;
    Completion completion_;
    Response response_;
    Owned<CURL, cleanUpEasy> easy_;
    bool ended_ = false;
};

struct Client {
    std::future<bool> loading;   // From the first request until curl has loaded.
    std::optional<bool> online;  // Once curl has loaded: whether it is there.
    Owned<CURLM, cleanUpMulti> multi;
    std::list<Transfer> transfers;
} client;

// Opening and starting curl take a while, and most sittings never go online, so curl loads on a worker thread at
// the first request, and the requests wait for it without holding a frame back.
bool loadCurl() {
    const CurlFunctions* functions = curlLibrary.get();
    if (!functions) return false;
    if (const CURLcode failure = functions->global_init(CURL_GLOBAL_DEFAULT)) {
        logError("libcurl cannot start ({}), so the game is offline", functions->easy_strerror(failure));
        return false;
    }
    return true;
}

/// Starts the transfers once curl has loaded, or, if `wait`, after waiting for it. False while it is loading.
bool startTransfers(bool wait) {
    if (!client.online) {
        if (!wait && client.loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        client.online = client.loading.get();
    }
    if (*client.online && !client.multi) client.multi.reset(curl().multi_init());
    for (Transfer& transfer : client.transfers) {
        if (!transfer.hasStarted()) transfer.start(client.multi.get());
    }
    return true;
}

void advanceTransfers() {
    if (!client.multi) return;
    int count = 0;
    curl().multi_perform(client.multi.get(), &count);
    while (const CURLMsg* message = curl().multi_info_read(client.multi.get(), &count)) {
        for (Transfer& transfer : client.transfers) {
            if (transfer.uses(message->easy_handle)) transfer.end(message->data.result);
        }
    }
}

}  // namespace

void send(Request request, Completion completion) {
    if (!client.online && !client.loading.valid()) client.loading = workers::run(loadCurl);
    client.transfers.emplace_back(std::move(request), std::move(completion));
}

void poll() {
    if (client.transfers.empty() || !startTransfers(false)) return;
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
    if (client.transfers.empty()) return;
    startTransfers(true);
    while (!std::ranges::all_of(client.transfers, &Transfer::hasEnded)) {
        curl().multi_poll(client.multi.get(), nullptr, 0, kWaitMillis, nullptr);
        advanceTransfers();
    }
}

void shutDown() {
    client.transfers.clear();
    client.multi.reset();
}

// Written here rather than asked of curl, which would have to load for a string.
std::string escape(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const char each : text) {
        const auto byte = static_cast<unsigned char>(each);
        if (kUnreserved.find(each) != kUnreserved.npos) {
            escaped += each;
        } else {
            escaped += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xf]};
        }
    }
    return escaped;
}

}  // namespace velmora::http
