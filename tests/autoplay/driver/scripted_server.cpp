#include "autoplay/driver/scripted_server.h"

#include <httplib.h>

#include "data/services.h"

namespace velmora {

ScriptedServer::ScriptedServer() : server_(std::bind_front(&ScriptedServer::serve, this)) {
    settings().gameServer = settings().accountServer = server_.url();
}

void ScriptedServer::script(Call call, std::deque<Answer> answers) {
    const std::scoped_lock lock(mutex_);
    answers_[call] = std::move(answers);
}

std::string ScriptedServer::offer(std::string bytes) {
    const std::scoped_lock lock(mutex_);
    file_ = std::move(bytes);
    return server_.url() + "/file";
}

std::vector<Call> ScriptedServer::calls() {
    const std::scoped_lock lock(mutex_);
    return calls_;
}

void ScriptedServer::serve(const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(mutex_);
    const std::optional<Call> call = callAt(request.path);
    if (!call) return response.set_content(file_, "application/octet-stream");

    calls_.push_back(*call);
    std::deque<Answer>& answers = answers_[*call];
    const Answer answer = answers.empty() ? Answer("", 404) : answers.front();
    if (answers.size() > 1) answers.pop_front();
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
}

}  // namespace velmora
