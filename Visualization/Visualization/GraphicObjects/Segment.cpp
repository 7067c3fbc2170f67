/*
 * Implements the segment slicing tool as a thin handle over a shared CutToolObjectPimpl, and the
 * collection that stores such handles in a document. Copies of a handle share one implementation,
 * so state set through one shows in all of them. Reading goes the other way: it builds a new
 * implementation and points this handle at it. Writing starts from the object's own record, and
 * the collection hands its element form to the shared kind-collection helpers.
 */
#include "Visualization/GraphicObjects/Segment.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/VisuGOFlags.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/GraphicObjects/CutToolObjectPimpl.h"
#include "Visualization/GraphicObjects/KindCollectionXml.h"
#include "Visualization/GraphicObjects/ObjectXml.h"

namespace Visualization::GraphicObjects {

namespace {

const KindCollectionForm SegmentsForm{"Segments", "Segment", 1.0, 1.0, false};
// The list follows the variant numbers: 0 is e_Segment_Tmj and 1 is e_Segment_Ear. The first entry
// is the general type, which reads as variant 0.
const CutToolObjectTypes SegmentTypes{ObjectType::e_Segment, {ObjectType::e_Segment_Tmj, ObjectType::e_Segment_Ear}};

CutToolObjectPimpl* NewSegmentPimpl(int variant) {
    return new CutToolObjectPimpl("Segment", GraphicObjectKind::Segment, variant, &ILayoutCutPlanes::GetInstalledSegmentManager);
}

} // namespace

Segment::Segment(int variant) : m_Pimpl(NewSegmentPimpl(variant)) {}

Segment::Segment(const Segment& other) = default;

Segment& Segment::operator=(const Segment& other) = default;

Segment::~Segment() = default;

Segment Segment::Create(int variant) {
    // The state belongs to the shared implementation, so the returned handle carries both flags.
    Segment made(variant);
    made.m_Pimpl->GetState().SetVisible(true);
    made.m_Pimpl->GetState().SetSelected(true);
    return made;
}

GraphicObjectPimpl& Segment::GetPimpl() const {
    return *m_Pimpl;
}

ObjectInfo Segment::GetObjectInfo() const {
    return DescribeCutToolObject(*m_Pimpl, SegmentTypes, false);
}

void Segment::SetColor(Visualization::Entities::Color) {}

bool Segment::HasActorsIn(vtkRenderer*) const {
    throw Visualization::VisuNotImplementedException();
}

void Segment::RemoveActor(vtkRenderer*, vtkProp*) {
    throw Visualization::VisuNotImplementedException();
}

int Segment::GetVariant() const {
    return m_Pimpl->GetVariant();
}

std::string Segment::Write() const {
    return WriteCutToolObject("Segment", GetObjectInfo());
}

void Segment::Read(const std::string& text) {
    AsVisuException([&] {
        VisuUtils::XmlHandler handler(text);
        const pugi::xml_node element = VisuUtils::XmlHandlerAccessor(handler).GetRootNode();
        if (!element)
            throw Visualization::VisuException();
        // Only the type and the visibility are taken from the flags; the new object is not given a
        // selection here.
        VisuGOFlags flags;
        VisuGOFlags::Read(element, flags);
        // The text is read into a separate handle and assigned last. A type outside SegmentTypes
        // throws before that, and this handle keeps its old implementation. Other copies of this
        // handle keep the old one even after a successful read.
        Segment read(CutToolVariantOf(flags.objectType, SegmentTypes));
        read.GetState().SetVisible(flags.visibility);
        *this = read;
    });
}

SegmentsCollection::SegmentsCollection() = default;

SegmentsCollection::SegmentsCollection(const GraphicObjectCollection& documentCollection)
    : GraphicObjectCollectionOf(documentCollection) {}

SegmentsCollection::SegmentsCollection(const SegmentsCollection& other) = default;

SegmentsCollection& SegmentsCollection::operator=(const SegmentsCollection& other) = default;

SegmentsCollection::~SegmentsCollection() = default;

std::string SegmentsCollection::Write() const {
    return WriteKindCollection<Segment>(*this, SegmentsForm);
}

void SegmentsCollection::Read(const std::string& text) {
    ReadKindCollection<Segment>(*this, text, SegmentsForm, GraphicObjectKind::Segment);
}

} // namespace Visualization::GraphicObjects
