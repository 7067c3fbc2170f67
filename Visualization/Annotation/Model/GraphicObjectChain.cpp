#include "Annotation/Model/GraphicObjectChain.h"

#include <algorithm>

#include "Annotation/Containers/ObjectContainerTemplate.h"
#include "Annotation/Model/GraphicObjectBase.h"

namespace Annotation {

namespace ChainOwnership {

void Collect(GraphicObjectBase* head, std::vector<GraphicObjectBase*>& objects, ObjectSet& seen) {
    for (GraphicObjectBase* object = head; object != nullptr && seen.insert(object).second;
         object = object->GetChild())
        objects.push_back(object);
}

int DeleteObjects(const std::vector<GraphicObjectBase*>& objects, const std::vector<GraphicObjectBase*>& survivors) {
    const ObjectSet doomed(objects.begin(), objects.end());
    // Links are read and cleared while every object still lives.
    for (GraphicObjectBase* survivor : survivors)
        if (doomed.count(survivor) == 0 && doomed.count(survivor->GetParent()) != 0)
            survivor->SetParent(nullptr);
    for (GraphicObjectBase* object : objects) {
        GraphicObjectBase* parent = object->GetParent();
        if (parent != nullptr && doomed.count(parent) == 0 && parent->GetChild() == object)
            parent->SetChild(nullptr);
    }
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        delete *it;
    return static_cast<int>(objects.size());
}

} // namespace ChainOwnership

int DeleteChain(GraphicObjectBase*& object) {
    if (object == nullptr)
        return 0;
    std::vector<GraphicObjectBase*> chain;
    ChainOwnership::ObjectSet seen;
    ChainOwnership::Collect(object, chain, seen);
    const int count = ChainOwnership::DeleteObjects(chain, {});
    object = nullptr;
    return count;
}

int CountChain(const GraphicObjectBase* object) {
    if (object == nullptr)
        return 0;
    std::vector<GraphicObjectBase*> chain;
    ChainOwnership::ObjectSet seen;
    ChainOwnership::Collect(object->GetChild(), chain, seen);
    // A circle leads back to the object itself, which is not behind itself.
    return static_cast<int>(chain.size()) - (seen.count(object) != 0 ? 1 : 0);
}

bool LinkChain(const ObjectContainerTemplateBase<GraphicObjectBase>& container) {
    const auto& objects = container.GetObjects();
    if (objects.empty())
        return false;
    const std::vector<GraphicObjectBase*> list(objects.begin(), objects.end());
    const ChainOwnership::ObjectSet listed(list.begin(), list.end());
    if (listed.size() != list.size() || listed.count(nullptr) != 0)
        return false;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        GraphicObjectBase* child = list[i]->GetChild();
        if (child != nullptr && child != list[i + 1])
            return false;
    }
    std::vector<GraphicObjectBase*> tail;
    ChainOwnership::ObjectSet seen;
    ChainOwnership::Collect(list.back()->GetChild(), tail, seen);
    if (std::any_of(tail.begin(), tail.end(), [&listed](GraphicObjectBase* o) { return listed.count(o) != 0; }))
        return false;

    list.front()->SetParent(nullptr);
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        list[i]->SetChild(list[i + 1]);
        list[i + 1]->SetParent(list[i]);
    }
    return true;
}

} // namespace Annotation
