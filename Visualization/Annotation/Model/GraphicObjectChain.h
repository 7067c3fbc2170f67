#pragma once

#include <unordered_set>
#include <vector>

#include "Annotation/Model/GraphicObjectClasses.h"

namespace Annotation {

template <typename T> class ObjectContainerTemplateBase;

// Deletes the object and every object behind it through the child links, innermost first, each once
// even where the links run in a circle; sets the pointer to null and answers how many were deleted
// (0 for a null pointer). A parent outside the chain that still names the object as its child is
// unlinked from it.
int DeleteChain(GraphicObjectBase*& object);

// The number of objects behind the object through the child links; 0 for null or no child. A chain
// that runs in a circle counts each object once.
int CountChain(const GraphicObjectBase* object);

// Links the objects of the container in list order: the first gets no parent, each next becomes the
// child of the one before and names it as parent. False, with nothing changed, for an empty container,
// a null entry, an object listed twice, an object but the last that already heads a chain of other
// objects (they would be lost), or when the last object's chain leads back into the list (a circle).
bool LinkChain(const ObjectContainerTemplateBase<GraphicObjectBase>& container);

namespace ChainOwnership {

using ObjectSet = std::unordered_set<const GraphicObjectBase*>;

// Appends the object and the objects behind it that are not in `seen` yet, marking them seen.
void Collect(GraphicObjectBase* head, std::vector<GraphicObjectBase*>& objects, ObjectSet& seen);

// Deletes the objects, which must be distinct, innermost (last collected) first. Survivors that
// name a deleted object as parent lose that link, and so do parents outside the set that name a
// deleted object as child. Answers the number deleted.
int DeleteObjects(const std::vector<GraphicObjectBase*>& objects, const std::vector<GraphicObjectBase*>& survivors);

} // namespace ChainOwnership

} // namespace Annotation
