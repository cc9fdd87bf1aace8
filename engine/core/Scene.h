#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class LoadMode { Single, Additive };

// A loaded scene: its name and build index and the root objects it holds, in sibling order.
// The engine keeps Scene objects for its whole life, so a pointer to an unloaded scene stays
// valid and reads isLoaded() == false.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    // Root objects not destroyed, in sibling order.
    std::vector<GameObject*> RootObjects() const;
    int rootCount() const;

private:
    friend class Engine;
    friend class GameObject;
    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = true;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace engine
