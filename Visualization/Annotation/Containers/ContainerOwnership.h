#pragma once

#include <list>

#include "Annotation/Model/GraphicObjectClasses.h"

namespace Annotation {

class GraphicObjectContainerSorted;

// How an owning container frees what it holds. A list may name an object more than once and, for
// annotation objects, hold objects that are also chained behind other entries: each object is deleted
// exactly once, with the chain behind it.
namespace ContainerOwnership {

// Deletes every entry and, for annotation objects, their chains; answers the number of objects deleted.
int DeleteAll(const std::list<GraphicObjectBase*>& entries);
int DeleteAll(const std::list<GraphicObjectContainerSorted*>& entries);

// Deletes an entry just taken out of the list, with its chain, except what the remaining entries
// still hold (the same pointer listed again, or an object chained behind a remaining entry).
void DeleteReleased(GraphicObjectBase* released, const std::list<GraphicObjectBase*>& remaining);
void DeleteReleased(GraphicObjectContainerSorted* released, const std::list<GraphicObjectContainerSorted*>& remaining);

// Deletes the objects of a list that another list has just replaced, with their chains, except what
// the new list holds; answers the number deleted.
int DeleteReplaced(const std::list<GraphicObjectBase*>& replaced, const std::list<GraphicObjectBase*>& kept);

} // namespace ContainerOwnership

} // namespace Annotation
