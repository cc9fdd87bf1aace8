#pragma once
#include <string>

namespace engine {

// How one save-library call reaches its file. Built afresh for each call, as the stores do.
struct SaveSettings {
    enum class Encryption { None, Aes };
    // File: a writable file under the library's base folder. Resource: packed read-only bytes
    // under the resources root (preset data shipped with the game).
    enum class Location { File, Resource };

    Encryption encryption = Encryption::None;
    // Used to write encrypted files and to open them. Empty means the library's default password
    // (SaveLibrary::SetDefaultPassword), which is what lets default-settings calls read the key
    // list of an encrypted store.
    std::string password;
    // Relative to the base folder (File) or the resources root (Resource); never absolute, never
    // climbing out with "..".
    std::string path = "SaveFile.es3";
    Location location = Location::File;

    // Unencrypted file "SaveFile.es3" with the default password for reading.
    static SaveSettings Default();
    // Shorthands for the common cases.
    static SaveSettings File(std::string path);
    static SaveSettings Encrypted(std::string path, std::string password);
    static SaveSettings Resource(std::string path);
};

}  // namespace engine
