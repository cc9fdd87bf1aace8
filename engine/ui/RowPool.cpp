/*
 * Hands out row objects by template name and takes them back for reuse. The ListRow tag that Take
 * puts on a new row carries the template name, and Return reads it to find the free list the row
 * belongs to.
 */
#include "engine/ui/RowPool.h"

#include <stdexcept>

#include "engine/ui/ListRow.h"

namespace engine {

void RowPool::AddTemplate(std::string name, Prefab prefab) {
    // Adding a name again replaces the prefab but keeps its free rows and its count.
    templates_[std::move(name)].prefab = std::move(prefab);
}

GameObject* RowPool::Take(const std::string& name, GameObject* parent) {
    auto it = templates_.find(name);
    if (it == templates_.end()) throw std::invalid_argument("recycling view has no row template '" + name + "'");
    Template& t = it->second;
    // The row returned last goes out first. It keeps its old parent; `parent` matters only for a
    // new row.
    while (!t.free.empty()) {
        GameObject* row = t.free.back().get();
        t.free.pop_back();
        if (!row) continue;  // destroyed while pooled
        row->SetActive(true);
        return row;
    }
    GameObject* row = GameObject::Instantiate(t.prefab, parent, name);
    ++t.created;
    // The prefab may bring its own ListRow, which is then used.
    auto* tag = row->GetComponent<ListRow>();
    if (!tag) tag = row->AddComponent<ListRow>();
    tag->templateName = name;
    return row;
}

void RowPool::Return(GameObject* row) {
    if (!row || row->IsDestroyed()) return;
    row->SetActive(false);
    auto* tag = row->GetComponent<ListRow>();
    if (!tag) return;  // not one of ours: just hidden
    // A pooled row stands for no item.
    tag->itemIndex = -1;
    auto it = templates_.find(tag->templateName);
    if (it != templates_.end()) it->second.free.emplace_back(row);
}

int RowPool::CreatedCount(const std::string& name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? 0 : it->second.created;
}

int RowPool::FreeCount(const std::string& name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? 0 : static_cast<int>(it->second.free.size());
}

}  // namespace engine
