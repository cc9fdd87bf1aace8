/*
 * Converts a call between its JSON form and BackendRequest, and gives the service typed access to
 * the arguments. FromJson checks the outer fields only; what args holds is checked when a handler
 * asks for it through Text, Number or Flag. Failures are std::invalid_argument, which the server
 * turns into a 400 and the service into an invalid answer.
 */
#include "platform/backend/BackendRequest.h"

#include <stdexcept>

namespace platform {

namespace {
std::string OptionalText(const BackendRequest::Json& json, const char* name) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) return "";
    if (!it->is_string()) throw std::invalid_argument(std::string("field ") + name + " must be text");
    return it->get<std::string>();
}
}  // namespace

BackendRequest::Json BackendRequest::ToJson() const {
    Json j = Json::object();
    j["op"] = op;
    j["uuid"] = uuid;
    // Left out when empty; FromJson reads a missing field as empty, so the receiver sees the same
    // value.
    if (!credential.empty()) j["credential"] = credential;
    if (!token.empty()) j["token"] = token;
    j["args"] = args;
    return j;
}

BackendRequest BackendRequest::FromJson(const Json& json) {
    if (!json.is_object()) throw std::invalid_argument("request must be a JSON object");
    BackendRequest r;
    r.op = OptionalText(json, "op");
    r.uuid = OptionalText(json, "uuid");
    r.credential = OptionalText(json, "credential");
    r.token = OptionalText(json, "token");
    auto args = json.find("args");
    if (args != json.end() && !args->is_null()) {
        if (!args->is_object()) throw std::invalid_argument("field args must be an object");
        // Absent or null args keep the empty object, on which the readers' find still works and
        // reports the argument as missing.
        r.args = *args;
    }
    if (r.op.empty()) throw std::invalid_argument("request names no operation");
    return r;
}

std::string BackendRequest::Text(const char* name) const {
    auto it = args.find(name);
    if (it == args.end() || !it->is_string())
        throw std::invalid_argument(std::string("argument ") + name + " must be text");
    return it->get<std::string>();
}

int64_t BackendRequest::Number(const char* name) const {
    auto it = args.find(name);
    // A number written with a fraction is refused even when its value is whole: 3 passes, 3.0 does
    // not.
    if (it == args.end() || !it->is_number_integer())
        throw std::invalid_argument(std::string("argument ") + name + " must be a whole number");
    return it->get<int64_t>();
}

bool BackendRequest::Flag(const char* name) const {
    auto it = args.find(name);
    if (it == args.end() || !it->is_boolean())
        throw std::invalid_argument(std::string("argument ") + name + " must be true or false");
    return it->get<bool>();
}

}  // namespace platform
