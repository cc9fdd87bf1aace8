#include "platform/backend/BackendAnswer.h"

#include <stdexcept>

#include "platform/Configure.h"

namespace platform {

BackendAnswer BackendAnswer::Success(Json data) {
    BackendAnswer a;
    a.state = Configure::PV_API_STATE_SUCCESS;
    a.data = std::move(data);
    return a;
}

BackendAnswer BackendAnswer::Failure(int state, std::string message) {
    BackendAnswer a;
    a.state = state;
    a.message = std::move(message);
    return a;
}

BackendAnswer::Json BackendAnswer::ToJson() const {
    Json j = Json::object();
    j["state"] = state;
    j["message"] = message;
    j["data"] = data;
    if (!credential.empty()) j["credential"] = credential;
    return j;
}

BackendAnswer BackendAnswer::FromJson(const Json& json) {
    if (!json.is_object()) throw std::invalid_argument("answer must be a JSON object");
    auto state = json.find("state");
    auto data = json.find("data");
    if (state == json.end() || !state->is_number_integer())
        throw std::invalid_argument("answer has no state");
    if (data == json.end() || !data->is_object()) throw std::invalid_argument("answer has no data");
    BackendAnswer a;
    a.state = state->get<int>();
    a.data = *data;
    if (auto m = json.find("message"); m != json.end() && m->is_string())
        a.message = m->get<std::string>();
    if (auto c = json.find("credential"); c != json.end() && c->is_string())
        a.credential = c->get<std::string>();
    return a;
}

}  // namespace platform
