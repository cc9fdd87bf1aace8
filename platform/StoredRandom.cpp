#include "platform/StoredRandom.h"

#include <sys/stat.h>

#include "platform/Encoding.h"

namespace platform {

StoredRandom::Result StoredRandom::LoadOrCreate(const DataFolder& folder,
                                                const std::string& fileName, size_t byteCount) {
    Result result;
    const std::string path = folder.PathOf(fileName);
    if (auto text = folder.ReadText(fileName)) {
        std::string value = *text;
        while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
        auto bytes = Encoding::FromHex(value);
        if (bytes && bytes->size() == byteCount) {
            struct stat st {};
            if (::stat(path.c_str(), &st) == 0 && (st.st_mode & 077) != 0)
                ::chmod(path.c_str(), 0600);
            result.hex = Encoding::ToHex(*bytes);
            return result;
        }
        std::string moved = folder.MoveAside(fileName);
        result.problem = fileName + " was damaged and was moved to " + moved;
    }
    result.hex = Encoding::ToHex(Encoding::RandomBytes(byteCount));
    folder.WriteAtomic(fileName, result.hex + "\n", 0600);
    result.created = true;
    return result;
}

}  // namespace platform
