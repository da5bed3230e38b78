/*
 * Runs an HTTP server on a thread of its own within the test process and points the game's
 * settings at it. The test fills answers_ and file_ and reads calls_ under mutex_, which serve
 * takes too for each request. A second mutex, heldMutex_, delays a single kind of call without
 * blocking the rest.
 */
#include "autoplay/driver/scripted_server.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <fmt/core.h>

#include <csignal>

#include "data/services.h"

namespace velmora {
namespace {

// Gives -1 for anything but IPv4, which matches no port of a request.
int portOf(const sockaddr_storage& address) {
    return address.ss_family == AF_INET ? ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port) : -1;
}

/// Ends the connection that `request` came on, so that what the server then writes goes nowhere.
void hangUp(const httplib::Request& request) {
    // The server keeps its sockets to itself: find the one whose two ends are those of the request.
    for (int socket = 0; socket < FD_SETSIZE; ++socket) {
        sockaddr_storage local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        // Fails for descriptors that are not connected sockets, such as files and the listening
        // socket, which are passed over.
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
            getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0)
            continue;
        // The game's end of the connection is in this process too, with the two ports swapped.
        // Comparing local with local picks the server's end. The descriptor is shut down but not
        // closed, as it still belongs to the server.
        if (portOf(local) == request.local_port && portOf(peer) == request.remote_port) shutdown(socket, SHUT_RDWR);
    }
}

}  // namespace

ScriptedServer::ScriptedServer() : server_(std::make_unique<httplib::Server>()) {
    // Writing to a connection that has been hung up must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    const auto serve = std::bind_front(&ScriptedServer::serve, this);
    server_->Get(".*", serve).Post(".*", serve);
    // The system picks a free port, so servers can run side by side. It is bound before the thread
    // starts, so the port is known for the address.
    const int port = server_->bind_to_any_port("127.0.0.1");
    listener_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
    url_ = fmt::format("http://127.0.0.1:{}", port);
    settings().gameServer = settings().accountServer = url_;
}

// Stopping makes the listening call return. listener_ is the last member and so is destroyed
// first, which joins the thread while the server and the answers still exist.
ScriptedServer::~ScriptedServer() {
    http::shutDown();
    server_->stop();
}

void ScriptedServer::script(Call call, std::deque<Answer> answers) {
    const std::scoped_lock lock(mutex_);
    answers_[call] = std::move(answers);
}

std::string ScriptedServer::offer(std::string bytes) {
    const std::scoped_lock lock(mutex_);
    file_ = std::move(bytes);
    return url_ + "/file";
}

std::unique_lock<std::mutex> ScriptedServer::hang(Call call) {
    // Locked before the kind is set, so a request that sees the new kind already finds the mutex
    // taken.
    std::unique_lock lock(heldMutex_);
    held_ = call;
    return lock;
}

std::vector<Call> ScriptedServer::calls() {
    const std::scoped_lock lock(mutex_);
    return calls_;
}

void ScriptedServer::serve(const httplib::Request& request, httplib::Response& response) {
    const std::optional<Call> call = callAt(request.path);
    // The lock lasts only for this statement: it waits for the holder and lets go. It comes before
    // mutex_ is taken, so script, calls and other requests go on meanwhile.
    if (call && call == held_.load()) const std::scoped_lock wait(heldMutex_);
    const std::scoped_lock lock(mutex_);
    if (!call) return response.set_content(file_, "application/octet-stream");

    calls_.push_back(*call);
    std::deque<Answer>& answers = answers_[*call];
    const Answer answer = answers.empty() ? Answer("", 404) : answers.front();
    // The last answer is never removed. With two scripted, the first call gets the first, and
    // later ones the second.
    if (answers.size() > 1) answers.pop_front();
    if (answer.drops()) return hangUp(request);
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
}

}  // namespace velmora
