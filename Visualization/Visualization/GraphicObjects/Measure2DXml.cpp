// The XML of the 2D measures: one measure's element and the "Measures" element of a collection.
#include "Visualization/GraphicObjects/Measure2DCollection.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/CMeasureObjectContainer.h"
#include "VisuCore/GraphicObjects/VisuGOFlags.h"
#include "VisuCore/Xml/VisuPointXml.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/GraphicObjectVariants.h"
#include "Visualization/GraphicObjects/Measure2DPimpl.h"
#include "Visualization/GraphicObjects/ObjectXml.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/TypeState.h"

#include <climits>
#include <map>
#include <vector>

namespace Visualization::GraphicObjects {

namespace {

// The element's attribute set to the value, replacing the one it had.
void SetVersion(pugi::xml_node node, double version) {
    // The old attribute goes first, so that the element ends up with a single version; removing
    // one that is not there does nothing.
    node.remove_attribute("version");
    VisuUtils::SetDoubleAttribute(node, "version", version);
}

// The label records of a "Measure" element: a later record of one key replaces an earlier one; a record
// whose key lies beyond the integer range is left out.
std::map<int, LabelPositioner> ReadLabelPositioners(const pugi::xml_node& element) {
    std::map<int, LabelPositioner> records;
    for (const pugi::xml_node& child : element.children("LabelPositioner")) {
        // The key is read as a double so that a number too large for an int can still be compared
        // before it is converted; a record without itemId gets key 0.
        const double key = VisuUtils::ReadDoubleAttribute(child.attribute("itemId"), 0.0);
        LabelPositioner record;
        record.position = ReadPointAttributes(child);
        // Converting a double outside the int range is undefined, hence the test before the cast.
        // The bounds are open and one beyond the limits because the cast truncates: 2147483647.5
        // passes and becomes 2147483647, 2147483648 does not pass. The negated form also turns
        // away NaN, for which every comparison is false.
        if (!(key > double(INT_MIN) - 1.0 && key < double(INT_MAX) + 1.0))
            continue;
        record.itemId = static_cast<int>(key);
        records[record.itemId] = record;
    }
    return records;
}

} // namespace

// ---- one measure -------------------------------------------------------------------------------------

std::string Measure2D::Write() const {
    std::string text;
    AsVisuException([&] {
        const ObjectInfo info = GetObjectInfo();
        // The reference points into the container that info gives, so info stays a named local for
        // the whole block. A container of another type makes the cast throw std::bad_cast.
        const auto& record = dynamic_cast<const CMeasureObjectContainer&>(*info.GetContainer());
        VisuUtils::XmlHandler handler;
        // A label offset other than 0 changes the element's name; the number itself follows as
        // viewindex. Read takes the offset from viewindex alone, and the collection's Read accepts
        // both names.
        pugi::xml_node element =
            AppendFlaggedElement(handler, record.labelOffset != 0 ? "MeasureOffset" : "Measure", record);
        VisuUtils::WritePointList(element, record.points);
        // Records not marked custom are passed over, so the element can hold fewer of them than
        // the map; they come out in ascending key order.
        for (const auto& entry : m_Pimpl->labelPositioners) {
            const LabelPositioner& positioner = entry.second;
            if (!positioner.custom)
                continue;
            pugi::xml_node child = element.append_child("LabelPositioner");
            SetPointAttributes(child, positioner.position);
            VisuUtils::SetIntAttribute(child, "itemId", positioner.itemId);
        }
        // The slice is optional, and a measure without one gets no Slice element at all, which
        // Read takes as no slice.
        if (m_Pimpl->slice) {
            pugi::xml_node slice = element.append_child("Slice");
            SetPointAttributes(slice.append_child("Origin"), m_Pimpl->slice->origin);
            SetPointAttributes(slice.append_child("AxisX"), m_Pimpl->slice->axisX);
            SetPointAttributes(slice.append_child("AxisY"), m_Pimpl->slice->axisY);
        }
        VisuUtils::SetIntAttribute(element, "viewindex", record.labelOffset);
        // The node is only a handle into the handler's document, so the text has to be taken while
        // the handler still exists.
        text = VisuUtils::NodeToString(element);
    });
    return text;
}

// Everything is read into a separate measure that is assigned to this one as the last step, so a
// throw on the way leaves this measure as it was.
void Measure2D::Read(const std::string& text) {
    AsVisuException([&] {
        VisuUtils::XmlHandler handler(text);
        const pugi::xml_node element = VisuUtils::XmlHandlerAccessor(handler).GetRootNode();
        if (!element)
            throw Visualization::VisuUnknownException();
        // An element without objecttype is read as a segment.
        int variant = Segment;
        if (const pugi::xml_attribute type = element.attribute("objecttype"))
            variant = ObjectTypeToMeasureVariant(ObjectType::FromString(type.value()));

        CMeasureObjectContainer record;
        VisuGOFlags flags;
        // The record's initial colour is put into the flags before they are read, so it counts for
        // any channel that the reading leaves alone.
        flags.red = record.red;
        flags.green = record.green;
        flags.blue = record.blue;
        VisuGOFlags::Read(element, flags);
        VisuUtils::ReadPointList(element, record.points);
        record.labelOffset = VisuUtils::ReadIntAttribute(element.attribute("viewindex"), 0);
        std::map<int, LabelPositioner> positioners = ReadLabelPositioners(element);

        // Create takes the pipeline type and the label offset, so the flags and viewindex have to
        // be read before it; the points are added to the finished measure afterwards.
        Measure2D read = Create(variant, flags.pipelineType, record.labelOffset);
        for (const CVisuPoint& point : record.points)
            read.AddPoint(Vector3d(point.x, point.y, point.z));
        // A measure needs two points: an element with one or none is refused here, before anything
        // of this measure has changed.
        if (record.points.size() < 2)
            throw Visualization::VisuUnknownException();
        read.SetColor(Visualization::Entities::Color(flags.red, flags.green, flags.blue));
        read.GetState().SetVisible(flags.visibility);
        // The map is replaced as a whole, after the points were added, so the records from the
        // text are the ones that remain.
        read.m_Pimpl->labelPositioners = std::move(positioners);
        // The comparisons below are also false for a norm that is NaN, so such axes count as
        // missing ones.
        if (const pugi::xml_node slice = element.child("Slice")) {
            const Pimpl::Slice place{ReadPointAttributes(slice.child("Origin")),
                                     ReadPointAttributes(slice.child("AxisX")),
                                     ReadPointAttributes(slice.child("AxisY"))};
            // A slice without axes (a damaged file) would put every point on one spot and hide the
            // measure on nearly every slice: it is shown on all of them, as a measure without one.
            if (Norm(place.axisX) > 0.0 && Norm(place.axisY) > 0.0)
                read.m_Pimpl->slice = place;
        }
        *this = read;
    });
}

// ---- the collection ----------------------------------------------------------------------------------

Measure2DCollection::Measure2DCollection() = default;

Measure2DCollection::Measure2DCollection(const GraphicObjectCollection& documentCollection)
    : GraphicObjectCollectionOf(documentCollection) {}

Measure2DCollection::Measure2DCollection(const Measure2DCollection& other) = default;

Measure2DCollection& Measure2DCollection::operator=(const Measure2DCollection& other) = default;

Measure2DCollection::~Measure2DCollection() = default;

// Each measure is written as an element of its own and its text is appended under the root.
// Nothing in the loop catches a failure, so one measure that throws ends the whole writing,
// whereas Read leaves a bad one out. Entries that are no Measure2D are passed over.
std::string Measure2DCollection::Write() const {
    std::string text;
    AsVisuException([&] {
        VisuUtils::XmlHandler handler;
        pugi::xml_node root = VisuUtils::XmlHandlerAccessor(handler).GetDocument().append_child("Measures");
        // Read assumes the same number when the attribute is missing.
        VisuUtils::SetDoubleAttribute(root, "version", 1.1);
        VisuUtils::SetBoolAttribute(root.append_child("Global"), "visibility", IsVisible());
        std::vector<GraphicObjectRef> entries;
        GetList().GetEntries(entries);
        for (const GraphicObjectRef& entry : entries) {
            if (const auto* measure = dynamic_cast<const Measure2D*>(&entry.Get()))
                VisuUtils::AppendXmlText(root, measure->Write());
        }
        text = VisuUtils::NodeToString(root);
    });
    return text;
}

void Measure2DCollection::Read(const std::string& text) {
    AsVisuException([&] {
        VisuUtils::XmlHandler handler(text);
        // The path finds the element at any depth, so the text may be a larger document around it.
        // A missing version then reads as 1.1 and a missing Global element or attribute as
        // visible.
        const pugi::xml_node measures = VisuUtils::XmlHandlerAccessor(handler).SelectNode("//Measures");
        const double version = VisuUtils::ReadDoubleAttribute(measures.attribute("version"), 1.1);
        const bool visible =
            VisuUtils::ReadBoolAttribute(measures.child("Global").attribute("visibility"), true);
        KindTypeState(GraphicObjectKind::Measure2D).SetVisible(visible);
        Measure2DCollection read;
        for (pugi::xml_node child : measures.children()) {
            // A std::string, because comparing the plain character pointers with != would compare
            // addresses. The Global child is passed over here as well.
            const std::string name = child.name();
            if (name != "Measure" && name != "MeasureOffset")
                continue;
            // Each measure is parsed from its own text, where the root's attributes can no longer
            // be seen, so the root's version is copied onto it first: under a root of version 1.0
            // every measure element carries 1.0. This changes only the parsed document in memory.
            SetVersion(child, version);
            Measure2D measure;
            // The try stands inside the loop so that one failure costs one measure: three elements
            // whose second cannot be read give two entries. Exceptions of other types are not
            // caught here.
            try {
                measure.Read(VisuUtils::NodeToString(child));
            } catch (const Visualization::VisuException&) {
                Visualization::LogCaughtException("Measures: a measure that cannot be read is left out");
                continue;
            }
            read.Add(measure);
        }
        // The present entries stay until all children have been read; from here on they are
        // replaced by the new ones.
        ObjectList list = GetList();
        list.Clear();
        list.AppendAll(read.GetList());
        SetVisible(visible);
    });
}

// Pipeline type 0 stands for no restriction and selects the measures of every type; any other
// value must match exactly. The result is a new collection, and this one is not changed.
Measure2DCollection Measure2DCollection::SelectByPipeline(int pipelineType) const {
    Measure2DCollection selected;
    std::vector<GraphicObjectRef> entries;
    GetList().GetEntries(entries);
    for (const GraphicObjectRef& entry : entries) {
        const auto* measure = dynamic_cast<const Measure2D*>(&entry.Get());
        if (measure != nullptr && (pipelineType == 0 || measure->GetPipelineType() == pipelineType))
            selected.Add(*measure);
    }
    return selected;
}

} // namespace Visualization::GraphicObjects
