/*
 * Finds an integer tag on a prop by walking its property keys and comparing key names, and
 * locations if one is asked for, as text. The three getters pass a fixed name and no location, so
 * they accept a tag from any kind of object.
 */
#include "Visualization/GraphicObjects/PropTags.h"

#include <vtkInformation.h>
#include <vtkInformationIntegerKey.h>
#include <vtkInformationIterator.h>
#include <vtkProp.h>
#include <vtkSmartPointer.h>

namespace Visualization::Core {

const char* const GraphicObjectIdTag = "GraphicObject.Id";
const char* const GraphicItemIdTag = "GraphicItem.Id";
const char* const GraphicItemTypeTag = "GraphicItem.Type";

int GetPropTag(vtkProp* prop, const std::string& name, const std::string& location) {
    vtkInformation* keys = prop ? prop->GetPropertyKeys() : nullptr;
    if (!keys) {
        return -1;
    }
    int value = -1;
    auto iterator = vtkSmartPointer<vtkInformationIterator>::New();
    // The weak link takes no reference on the keys; the prop keeps them alive during the walk.
    iterator->SetInformationWeak(keys);
    for (iterator->InitTraversal(); !iterator->IsDoneWithTraversal(); iterator->GoToNextItem()) {
        vtkInformationKey* key = iterator->GetCurrentKey();
        const char* keyName = key->GetName();
        const char* keyLocation = key->GetLocation();
        if (!keyName || name != keyName || (!location.empty() && (!keyLocation || location != keyLocation))) {
            continue;
        }
        // A key of the right name but another type is passed over. A stored -1 looks the same as
        // no match.
        if (auto* integerKey = vtkInformationIntegerKey::SafeDownCast(key)) {
            value = integerKey->Get(keys);
        }
    }
    return value;
}

int GetGraphicObjectId(vtkProp* prop) {
    return GetPropTag(prop, GraphicObjectIdTag);
}

int GetGraphicItemId(vtkProp* prop) {
    return GetPropTag(prop, GraphicItemIdTag);
}

int GetGraphicItemType(vtkProp* prop) {
    return GetPropTag(prop, GraphicItemTypeTag);
}

} // namespace Visualization::Core
