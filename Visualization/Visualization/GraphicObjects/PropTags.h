#pragma once

#include <string>

class vtkProp;

namespace Visualization::Core {

// The integer tags that the graphic objects put in the property keys of the props they draw, so that a
// picked prop leads back to its object and to the item of the object it shows. Each tag is an integer
// information key named as below whose location is the graphic object's kind name.
extern const char* const GraphicObjectIdTag; // "GraphicObject.Id"
extern const char* const GraphicItemIdTag;   // "GraphicItem.Id"
extern const char* const GraphicItemTypeTag; // "GraphicItem.Type"

// The value of the integer key of that name (and location, unless it is empty) in the prop's property
// keys, the last matching one; -1 for a null prop, a prop without keys or no match.
int GetPropTag(vtkProp* prop, const std::string& name, const std::string& location = std::string());
int GetGraphicObjectId(vtkProp* prop);
int GetGraphicItemId(vtkProp* prop);
int GetGraphicItemType(vtkProp* prop);

} // namespace Visualization::Core
