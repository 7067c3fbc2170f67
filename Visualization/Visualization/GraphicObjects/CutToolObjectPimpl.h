#pragma once

#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"

#include <string>

class ILayoutPlaneManager;

namespace Visualization::GraphicObjects {

// The shared implementation of the objects that stand for a cut of a cut-plane manager (a panoramic
// resample, a segment): a variant, no drawing of their own, and a visibility that the manager follows.
class CutToolObjectPimpl : public GraphicObjectPimpl {
public:
    using ManagerOf = ILayoutPlaneManager* (*)();

    CutToolObjectPimpl(const char* kindName, GraphicObjectKind kind, int variant, ManagerOf manager);
    ~CutToolObjectPimpl() override;

    TypeState& GetTypeState() const override;
    void BuildActors(const ObjectViewDescription& view) override;
    // The manager's cut shows while the object is visible and its kind too, or while it is selected.
    // No Changed: the object draws nothing.
    void OnStateChanged() override;

    int GetVariant() const { return m_Variant; }

private:
    GraphicObjectKind m_Kind;
    int m_Variant;
    ManagerOf m_Manager;
};

// The ObjectType rows of a kind of cut-tool object: the kind's row (read as variant 0) and those of its
// two variants.
struct CutToolObjectTypes {
    int kindRow;
    int variantRows[2];
};

// The plain description: the object's id (the second identifier 0 when asked), the row of its variant,
// visible when visible or selected, colour (1, 0.3, 0.3). A variant other than 0 or 1 throws
// Visualization::VisuException.
ObjectInfo DescribeCutToolObject(const CutToolObjectPimpl& object, const CutToolObjectTypes& types,
                                 bool clearSecondId);
// The element of that name with the description's common attributes, active; failures throw
// Visualization::VisuException.
std::string WriteCutToolObject(const char* element, const ObjectInfo& description);
// The variant of the row ("objecttype" as read); Visualization::VisuException for a row of another kind.
int CutToolVariantOf(int objectType, const CutToolObjectTypes& types);

} // namespace Visualization::GraphicObjects
