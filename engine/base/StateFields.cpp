/*
 * Holds process-wide registries of state fields and store readers, plus one change hook, each in a
 * function-local static built on first use, so registration during static initialisation finds it
 * ready. Set finds a field by name, runs its writer and then the hook; Snapshot calls the readers
 * in turn.
 */
#include "engine/base/StateFields.h"

#include <map>
#include <stdexcept>

namespace engine {

namespace {
std::map<std::string, StateFields::StoreReader>& stores() {
    static std::map<std::string, StateFields::StoreReader> s;
    return s;
}
std::function<void()>& afterChange() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

std::vector<StateFields::Field>& StateFields::fields() {
    static std::vector<Field> f;
    return f;
}

void StateFields::Register(Field field) {
    for (auto& f : fields())
        if (f.name == field.name) {
            // Replacing in place keeps the field's position in Snapshot.
            f = std::move(field);
            return;
        }
    fields().push_back(std::move(field));
}

void StateFields::Unregister(const std::string& name) {
    std::erase_if(fields(), [&](const Field& f) { return f.name == name; });
}

void StateFields::RegisterStore(const std::string& key, StoreReader reader) {
    stores()[key] = std::move(reader);
}

void StateFields::Clear() {
    fields().clear();
    stores().clear();
    afterChange() = nullptr;
}

StateFields::Json StateFields::Snapshot() {
    Json out = Json::object();
    // Calling an empty std::function throws, so a field needs a reader even though its writer may
    // be left out.
    for (auto& f : fields()) out[f.name] = f.get();
    return out;
}

bool StateFields::Has(const std::string& name) {
    for (auto& f : fields())
        if (f.name == name) return true;
    return false;
}

void StateFields::Set(const std::string& name, const std::string& value) {
    for (auto& f : fields())
        if (f.name == name) {
            // An empty writer is what marks a field as read-only.
            if (!f.set) throw std::invalid_argument("field " + name + " is read-only");
            f.set(value);
            // Reached only when the writer returned; a value it rejects by throwing does not
            // trigger the hook.
            if (afterChange()) afterChange()();
            return;
        }
    throw std::invalid_argument("no state field named " + name);
}

bool StateFields::HasStore(const std::string& key) { return stores().count(key) != 0; }

std::optional<StateFields::Json> StateFields::ReadStore(const std::string& key,
                                                        const std::string& ville) {
    auto it = stores().find(key);
    // An unknown key and a reader that found nothing both give nullopt; HasStore tells them apart.
    if (it == stores().end()) return std::nullopt;
    return it->second(ville);
}

void StateFields::SetAfterChange(std::function<void()> hook) { afterChange() = std::move(hook); }

}  // namespace engine
