#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

// Row objects of a recycling view by template name: a returned row is handed out again as it
// is (the binder rewrites it), a new one is built from the template only when none is free.
class RowPool {
public:
    void AddTemplate(std::string name, Prefab prefab);
    bool HasTemplate(const std::string& name) const { return templates_.count(name) > 0; }
    // An active row of the template under `parent`, carrying a ListRow. An unknown template is a
    // programming error: std::invalid_argument.
    GameObject* Take(const std::string& name, GameObject* parent);
    // Hides the row and keeps it for the next Take of its template.
    void Return(GameObject* row);
    int CreatedCount(const std::string& name) const;
    int FreeCount(const std::string& name) const;

private:
    struct Template {
        Prefab prefab;
        std::vector<Ref<GameObject>> free;
        int created = 0;
    };
    std::map<std::string, Template> templates_;
};

}  // namespace engine
