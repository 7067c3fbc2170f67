/*
 * Implements objects that draw nothing and instead switch the visibility of a plane manager, and
 * translates between such an object, its description record and its XML element. The free
 * functions share the table of type rows: describing goes from variant to row, reading goes from
 * row back to variant, and both throw on a value they do not know.
 */
#include "Visualization/GraphicObjects/CutToolObjectPimpl.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "Visualization/CutPlanes/ILayoutPlaneManager.h"
#include "Visualization/GraphicObjects/ObjectXml.h"
#include "Visualization/GraphicObjects/TypeState.h"

namespace Visualization::GraphicObjects {

CutToolObjectPimpl::CutToolObjectPimpl(const char* kindName, GraphicObjectKind kind, int variant, ManagerOf manager)
    : GraphicObjectPimpl(kindName), m_Kind(kind), m_Variant(variant), m_Manager(manager) {}

CutToolObjectPimpl::~CutToolObjectPimpl() = default;

TypeState& CutToolObjectPimpl::GetTypeState() const {
    return KindTypeState(m_Kind);
}

void CutToolObjectPimpl::BuildActors(const ObjectViewDescription&) {}

void CutToolObjectPimpl::OnStateChanged() {
    // Looked up again at each state change, so no manager pointer is held between calls; without a
    // function or a manager the change has no effect.
    ILayoutPlaneManager* manager = m_Manager != nullptr ? m_Manager() : nullptr;
    if (manager == nullptr)
        return;
    const ObjectState& state = GetState();
    manager->SetVisible((state.IsVisible() && GetTypeState().IsVisible()) || state.IsSelected());
}

ObjectInfo DescribeCutToolObject(const CutToolObjectPimpl& object, const CutToolObjectTypes& types,
                                 bool clearSecondId) {
    const int variant = object.GetVariant();
    // Checked before the record is allocated, because the variant indexes the two entries of
    // variantRows.
    if (variant != 0 && variant != 1)
        throw Visualization::VisuException();
    auto* record = new CGraphicObjectContainer;
    ObjectInfo info(record);
    record->id = object.GetId();
    if (clearSecondId)
        record->objectSet = 0;
    record->objectType = types.variantRows[variant];
    // Unlike OnStateChanged, this leaves the kind's visibility out: an object whose own flag is on
    // is described as visible even while its kind is hidden.
    record->visible = object.GetState().IsVisible() || object.GetState().IsSelected();
    record->red = 1.0;
    record->green = 0.3;
    record->blue = 0.3;
    return info;
}

std::string WriteCutToolObject(const char* element, const ObjectInfo& description) {
    std::string text;
    AsVisuException([&] {
        // A copy, so that setting active leaves the caller's description unchanged.
        CGraphicObjectContainer record = *description.GetContainer();
        record.active = true;
        VisuUtils::XmlHandler handler;
        text = VisuUtils::NodeToString(AppendFlaggedElement(handler, element, record));
    });
    return text;
}

int CutToolVariantOf(int objectType, const CutToolObjectTypes& types) {
    // With kindRow 7 and variantRows {8, 9}, rows 7 and 8 give 0, row 9 gives 1 and row 10 throws.
    if (objectType == types.kindRow || objectType == types.variantRows[0])
        return 0;
    if (objectType == types.variantRows[1])
        return 1;
    throw Visualization::VisuException();
}

} // namespace Visualization::GraphicObjects
