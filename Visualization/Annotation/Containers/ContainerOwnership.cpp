/*
 * Frees what owning containers hold without deleting an object twice. For annotation objects,
 * entries and the chains behind them are first gathered into one flat list through a shared seen
 * set, and only then deleted. Layers are treated as having no chains, so comparing pointers is
 * enough for them.
 */
#include "Annotation/Containers/ContainerOwnership.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Model/GraphicObjectChain.h"

namespace Annotation::ContainerOwnership {

int DeleteAll(const std::list<GraphicObjectBase*>& entries) {
    std::vector<GraphicObjectBase*> objects;
    ChainOwnership::ObjectSet seen;
    for (GraphicObjectBase* entry : entries)
        ChainOwnership::Collect(entry, objects, seen);
    // Deletion starts only after all chains are gathered, so no chain is followed through a freed
    // object.
    return ChainOwnership::DeleteObjects(objects, {});
}

int DeleteAll(const std::list<GraphicObjectContainerSorted*>& entries) {
    std::unordered_set<GraphicObjectContainerSorted*> seen;
    int count = 0;
    for (GraphicObjectContainerSorted* layer : entries) {
        if (layer != nullptr && seen.insert(layer).second) {
            delete layer;
            ++count;
        }
    }
    return count;
}

int DeleteReplaced(const std::list<GraphicObjectBase*>& replaced, const std::list<GraphicObjectBase*>& kept) {
    std::vector<GraphicObjectBase*> survivors;
    // Kept entries enter the seen set first, so with unchained objects, replaced {a, b} against
    // kept {b} dooms only a.
    ChainOwnership::ObjectSet seen;
    for (GraphicObjectBase* entry : kept)
        ChainOwnership::Collect(entry, survivors, seen);
    std::vector<GraphicObjectBase*> doomed;
    for (GraphicObjectBase* entry : replaced)
        ChainOwnership::Collect(entry, doomed, seen);
    return ChainOwnership::DeleteObjects(doomed, survivors);
}

void DeleteReleased(GraphicObjectBase* released, const std::list<GraphicObjectBase*>& remaining) {
    DeleteReplaced({released}, remaining);
}

void DeleteReleased(GraphicObjectContainerSorted* released, const std::list<GraphicObjectContainerSorted*>& remaining) {
    if (std::find(remaining.begin(), remaining.end(), released) == remaining.end())
        delete released;
}

} // namespace Annotation::ContainerOwnership
