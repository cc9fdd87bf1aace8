/*
 * Builds SaveSettings values by starting from the struct's member defaults and overriding just
 * what each shorthand needs, so a field added later takes its default in all of them.
 */
#include "engine/save/SaveSettings.h"

#include <utility>

namespace engine {

SaveSettings SaveSettings::Default() { return SaveSettings{}; }

SaveSettings SaveSettings::File(std::string path) {
    SaveSettings s;
    s.path = std::move(path);
    return s;
}

SaveSettings SaveSettings::Encrypted(std::string path, std::string password) {
    SaveSettings s;
    s.encryption = Encryption::Aes;
    s.password = std::move(password);
    s.path = std::move(path);
    return s;
}

SaveSettings SaveSettings::Resource(std::string path) {
    SaveSettings s;
    s.path = std::move(path);
    s.location = Location::Resource;
    return s;
}

}  // namespace engine
