/*
 * Holds reslice tool records in order, looks them up, and writes them to and reads them from XML.
 * Queries by kind go through cloning, and both the lookups by id and the writers build on those
 * clones. The readers walk tool and cut elements with one shared helper and push a new record per
 * complete cut, adding to what is already held. Writers and readers must agree on element and
 * attribute names, since a missing attribute falls back to a default without an error.
 */
#include "VisuCore/CutPlanes/CutPlaneToolList.h"

#include "VisuCore/CutPlanes/CCutPlaneResamplesTool.h"
#include "VisuCore/CutPlanes/CCutPlaneSegmentsTool.h"
#include "VisuCore/CutPlanes/CutPlaneToolFactory.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Enums/CutToolType.h"
#include "VisuCore/Xml/VisuPointXml.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"

#include <algorithm>
#include <cmath>

namespace {

// The first record of GetTools(toolId, kind) with that id, when every record before it is of the
// output's class.
template <class Tool>
bool FindTool(const CutPlaneToolList& list, int toolId, int kind, int id, Tool& output) {
    // GetTools returns its vector by value and the loop keeps that temporary alive, so the record
    // pointers hold until the function returns. The output is assigned on a match and otherwise
    // left as it was.
    for (const CutPlaneToolPtr& record : list.GetTools(toolId, kind)) {
        const Tool* tool = dynamic_cast<const Tool*>(record.get());
        if (tool == nullptr)
            return false;
        if (tool->id == id) {
            output = *tool;
            return true;
        }
    }
    return false;
}

// The attributes every tool element and cut element start with.
pugi::xml_node AppendToolElement(pugi::xml_node parent, const char* name, const CCutPlaneTool& tool) {
    pugi::xml_node element = parent.append_child(name);
    element.append_attribute("type").set_value(CutToolType::ToString(tool.type).c_str());
    VisuUtils::SetIntAttribute(element, "idTool", tool.toolId);
    // A constant is enough here: both writers call this with a record they have already found
    // active.
    element.append_attribute("active").set_value("1");
    return element;
}

pugi::xml_node AppendCutElement(pugi::xml_node parent, const char* name, const CCutPlaneTool& tool) {
    pugi::xml_node element = parent.append_child(name);
    // The id passes through unsigned here and is cast back to int in ReadToolValues; with 32-bit
    // ints, -1 is handed on as 4294967295.
    VisuUtils::SetUnsignedAttribute(element, "id", static_cast<unsigned>(tool.id));
    VisuUtils::SetIntAttribute(element, "offset", tool.offset);
    return element;
}

// Calls read(tool element, cut element) for every cut element (with an id) of every tool element
// (with an idTool) under the root's child of that name.
template <class Read>
void ForEachCut(const pugi::xml_node& root, const char* listName, const char* toolName, const char* cutName,
                Read read) {
    // A missing list element gives a null node without children, so the loop does not run and the
    // reader still reports success with nothing added.
    for (const pugi::xml_node& toolElement : root.child(listName).children(toolName)) {
        // Tests that the attribute is present, not that its value is a number; the conversion is
        // left to ReadToolValues.
        if (!toolElement.attribute("idTool"))
            continue;
        for (const pugi::xml_node& cutElement : toolElement.children(cutName)) {
            if (cutElement.attribute("id"))
                read(toolElement, cutElement);
        }
    }
}

// The values of the tool and cut elements every record starts with.
void ReadToolValues(const pugi::xml_node& toolElement, const pugi::xml_node& cutElement,
                    CCutPlaneTool& tool) {
    // The kind is not read from the document: it comes with the record class the reader created.
    // For a missing attribute value() gives an empty text, not a null pointer.
    tool.type = CutToolType::FromString(toolElement.attribute("type").value());
    // The record's own value serves as the default for the tool id and the offset, while a missing
    // active attribute means inactive.
    tool.toolId = VisuUtils::ReadIntAttribute(toolElement.attribute("idTool"), tool.toolId);
    tool.active = VisuUtils::ReadBoolAttribute(toolElement.attribute("active"), false);
    tool.id = static_cast<int>(VisuUtils::ReadUnsignedAttribute(cutElement.attribute("id"), 0));
    tool.offset = VisuUtils::ReadIntAttribute(cutElement.attribute("offset"), tool.offset);
}

double ReadDouble(const pugi::xml_node& node, const char* name, double defaultValue) {
    return VisuUtils::ReadDoubleAttribute(node.attribute(name), defaultValue);
}

} // namespace

CutPlaneToolList::CutPlaneToolList() = default;

CutPlaneToolList::~CutPlaneToolList() = default;

// Compares with every held record before cloning, so a duplicate costs no copy. The list keeps the
// clone, and later changes to the caller's tool do not reach it.
bool CutPlaneToolList::AddTool(const CCutPlaneTool& tool) {
    for (const CutPlaneToolPtr& held : m_Tools) {
        if (tool.IsSameTool(*held))
            return false;
    }
    CutPlaneToolPtr clone = Visualization::CloneTool(tool);
    if (clone == nullptr)
        return false;
    m_Tools.push_back(std::move(clone));
    return true;
}

bool CutPlaneToolList::AddOrReplaceTool(const CCutPlaneTool& tool) {
    for (const CutPlaneToolPtr& held : m_Tools) {
        if (tool.IsSameTool(*held)) {
            // Overwrites the record in place instead of exchanging the pointer: its position in
            // the list stays, and whoever shares the record sees the new values.
            Visualization::CopyToolValues(tool, *held);
            return true;
        }
    }
    AddTool(tool);
    return true;
}

void CutPlaneToolList::RemoveTools(int toolId, int kind) {
    // remove_if moves the records to keep to the front in their order, and erase then cuts off the
    // rest. A removed record lives on while someone else shares it.
    m_Tools.erase(std::remove_if(m_Tools.begin(), m_Tools.end(),
                                 [&](const CutPlaneToolPtr& tool) {
                                     return tool->toolId == toolId && tool->kind == kind;
                                 }),
                  m_Tools.end());
}

void CutPlaneToolList::RemoveToolsOfKind(int kind) {
    m_Tools.erase(std::remove_if(m_Tools.begin(), m_Tools.end(),
                                 [&](const CutPlaneToolPtr& tool) { return tool->kind == kind; }),
                  m_Tools.end());
}

CutPlaneToolVector CutPlaneToolList::GetToolsOfKind(int kind) const {
    CutPlaneToolVector tools;
    for (const CutPlaneToolPtr& held : m_Tools) {
        if (held->kind != kind)
            continue;
        // A record whose class does not fit its kind cannot be cloned and is left out, so the
        // result can be shorter than the number of held records of that kind. In turn, every
        // record returned is of the class that belongs to the kind, which WriteSegmentsTools
        // relies on for its static_cast.
        if (CutPlaneToolPtr clone = Visualization::CloneTool(*held))
            tools.push_back(std::move(clone));
    }
    return tools;
}

CutPlaneToolVector CutPlaneToolList::GetTools(int toolId, int kind) const {
    // Clones all records of the kind first and filters by tool id afterwards, so a call copies the
    // points of records it then drops. Worth knowing before calling it in a loop.
    CutPlaneToolVector tools = GetToolsOfKind(kind);
    tools.erase(std::remove_if(tools.begin(), tools.end(),
                               [&](const CutPlaneToolPtr& tool) { return tool->toolId != toolId; }),
                tools.end());
    return tools;
}

bool CutPlaneToolList::GetSegmentTool(int toolId, int id, CCutPlaneSegmentsTool& output) const {
    return FindTool(*this, toolId, CutToolType::e_Segment, id, output);
}

bool CutPlaneToolList::GetResampleTool(int toolId, int id, CCutPlaneResamplesTool& output) const {
    return FindTool(*this, toolId, CutToolType::e_Resample, id, output);
}

// A reference to the live vector: adding, removing or clearing while iterating over it invalidates
// the iterators.
const CutPlaneToolVector& CutPlaneToolList::GetRecords() const {
    return m_Tools;
}

// Unlike AddTool this neither clones nor looks for duplicates. The list can therefore hold the
// same tool twice, in which case AddOrReplaceTool updates the first one. Null is ignored.
void CutPlaneToolList::Append(const CutPlaneToolPtr& tool) {
    if (tool != nullptr)
        m_Tools.push_back(tool);
}

void CutPlaneToolList::Clear() {
    m_Tools.clear();
}

void CutPlaneToolList::WriteResamplesTools(pugi::xml_node root) const {
    // The list element and its version are written even when no record is active, which leaves an
    // empty list in the document.
    pugi::xml_node list = root.append_child("ResamplesTools");
    list.append_attribute("version").set_value("1.1");
    for (const CutPlaneToolPtr& record : GetToolsOfKind(CutToolType::e_Resample)) {
        const auto* tool = dynamic_cast<const CCutPlaneResamplesTool*>(record.get());
        // Inactive records are skipped, so they do not survive a save and reload.
        if (tool == nullptr || !tool->active)
            continue;
        // The inner call creates the tool element and the outer one puts the cut element inside
        // it. Two cuts with one tool id thus get two tool elements; segments are grouped instead.
        pugi::xml_node resample =
            AppendCutElement(AppendToolElement(list, "ResamplesTool", *tool), "Resample", *tool);
        pugi::xml_node surface = resample.append_child("CurveSurface");
        VisuUtils::SetDoubleAttribute(surface, "height", tool->curvePlane.height);
        VisuUtils::SetDoubleAttribute(surface, "bottom", tool->curvePlane.bottom);
        VisuUtils::WritePointList(surface, tool->curvePlane.points);
        VisuUtils::WriteNamedPoint(surface, "Origin", tool->curvePlane.origin);
        pugi::xml_node path = resample.append_child("Path");
        VisuUtils::SetIntAttribute(path, "position", tool->pathPlane.position);
        VisuUtils::SetDoubleAttribute(path, "width", tool->pathPlane.width);
        VisuUtils::SetDoubleAttribute(path, "height", tool->pathPlane.height);
        VisuUtils::SetDoubleAttribute(path, "angle", tool->pathPlane.angle);
    }
}

void CutPlaneToolList::WriteSegmentsTools(pugi::xml_node root) const {
    pugi::xml_node list = root.append_child("SegmentsTools");
    list.append_attribute("version").set_value("2");
    const CutPlaneToolVector records = GetToolsOfKind(CutToolType::e_Segment);
    // Marks the records already placed in a group. With records A1, B1, A2 of groups A and B, all
    // active, the first pass writes A1 and A2 together, the second writes B1, and the third skips
    // A2.
    std::vector<bool> written(records.size(), false);
    for (size_t first = 0; first < records.size(); ++first) {
        const auto* leader = dynamic_cast<const CCutPlaneSegmentsTool*>(records[first].get());
        if (leader == nullptr || !leader->active || written[first])
            continue;
        pugi::xml_node group = AppendToolElement(list, "SegmentsTool", *leader);
        // Starts at 0, not after the leader, and does not test for active: a member that stands
        // before the leader and was passed over as inactive is written too if IsSameGroup accepts
        // it. The leader is also written by this loop, so IsSameGroup must hold between a record
        // and itself.
        for (size_t i = 0; i < records.size(); ++i) {
            if (!leader->IsSameGroup(*records[i]))
                continue;
            written[i] = true;
            // Needs no check because GetToolsOfKind returns segment records alone for this kind.
            const auto& tool = static_cast<const CCutPlaneSegmentsTool&>(*records[i]);
            pugi::xml_node segment = AppendCutElement(group, "Segment", tool);
            pugi::xml_node plane = segment.append_child("Plane");
            VisuUtils::SetDoubleAttribute(plane, "width", tool.plane.width);
            VisuUtils::SetDoubleAttribute(plane, "height", tool.plane.height);
            VisuUtils::WriteNamedPoint(plane, "Point", tool.plane.point);
            VisuUtils::WriteNamedPoint(plane, "Axis1", tool.plane.axis1);
            VisuUtils::WriteNamedPoint(plane, "Axis2", tool.plane.axis2);
            VisuUtils::WriteNamedPoint(plane, "Origin", tool.plane.origin);
            const CVisuPoint& normal = tool.plane.normal;
            // A zero normal gets no Normal element. A length of NaN fails the comparison as well
            // and is left out too.
            if (std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z) > 0.0)
                VisuUtils::WriteNamedPoint(plane, "Normal", normal);
            pugi::xml_node path = segment.append_child("Path");
            // Height and angle of the path are not written for segments; ReadSegmentsTools sets
            // them itself.
            VisuUtils::SetIntAttribute(path, "position", tool.pathPlane.position);
            VisuUtils::SetDoubleAttribute(path, "width", tool.pathPlane.width);
        }
    }
}

bool CutPlaneToolList::ReadResamplesTools(const pugi::xml_node& root) {
    // Records are pushed one by one, so those read before an exception stay in the list although
    // the result is false. The exception is logged and does not reach the caller.
    try {
        ForEachCut(root, "ResamplesTools", "ResamplesTool", "Resample",
                   [this](const pugi::xml_node& toolElement, const pugi::xml_node& cutElement) {
                       // A new record per cut, so attributes missing in one cut keep the
                       // constructor's values and take nothing over from the cut before.
                       auto tool = std::make_shared<CCutPlaneResamplesTool>();
                       ReadToolValues(toolElement, cutElement, *tool);
                       const pugi::xml_node surface = cutElement.child("CurveSurface");
                       if (surface) {
                           CCurvePlane& curve = tool->curvePlane;
                           curve.bottom = ReadDouble(surface, "bottom", curve.bottom);
                           curve.height = ReadDouble(surface, "height", curve.bottom);
                           VisuUtils::ReadPointList(surface, curve.points);
                           VisuUtils::ReadNamedPoint(surface, "Origin", curve.origin);
                       }
                       const pugi::xml_node path = cutElement.child("Path");
                       if (path) {
                           CPathPlane& values = tool->pathPlane;
                           values.position = VisuUtils::ReadIntAttribute(path.attribute("position"), 0);
                           values.width = ReadDouble(path, "width", values.width);
                           values.height = ReadDouble(path, "height", values.height);
                           values.angle = ReadDouble(path, "angle", values.angle);
                       }
                       // The record is dropped here, without a message, when either element is
                       // missing; the other cuts are still read.
                       if (surface && path)
                           m_Tools.push_back(tool);
                   });
        return true;
    } catch (...) {
        Visualization::LogCaughtException("CutPlaneToolList::ReadResamplesTools");
        return false;
    }
}

bool CutPlaneToolList::ReadSegmentsTools(const pugi::xml_node& root) {
    try {
        ForEachCut(root, "SegmentsTools", "SegmentsTool", "Segment",
                   [this](const pugi::xml_node& toolElement, const pugi::xml_node& cutElement) {
                       auto tool = std::make_shared<CCutPlaneSegmentsTool>();
                       ReadToolValues(toolElement, cutElement, *tool);
                       COrthoPlane& plane = tool->plane;
                       const pugi::xml_node planeElement = cutElement.child("Plane");
                       if (planeElement) {
                           plane.width = ReadDouble(planeElement, "width", plane.width);
                           plane.height = ReadDouble(planeElement, "height", plane.height);
                           VisuUtils::ReadNamedPoint(planeElement, "Point", plane.point);
                           VisuUtils::ReadNamedPoint(planeElement, "Axis1", plane.axis1);
                           VisuUtils::ReadNamedPoint(planeElement, "Axis2", plane.axis2);
                           VisuUtils::ReadNamedPoint(planeElement, "Origin", plane.origin);
                           VisuUtils::ReadNamedPoint(planeElement, "Normal", plane.normal);
                       }
                       const pugi::xml_node path = cutElement.child("Path");
                       if (path) {
                           tool->pathPlane.position =
                               VisuUtils::ReadIntAttribute(path.attribute("position"), 0);
                           // A path without a width gets -1 here, whereas the resample reader
                           // keeps the record's own default.
                           tool->pathPlane.width = ReadDouble(path, "width", -1.0);
                       }
                       // Must follow the reading of the plane element, as it takes the height just
                       // read: a plane of height 40 gives a path of height 40.
                       tool->pathPlane.height = plane.height;
                       tool->pathPlane.angle = 0.0;
                       if (planeElement && path)
                           m_Tools.push_back(tool);
                   });
        return true;
    } catch (...) {
        Visualization::LogCaughtException("CutPlaneToolList::ReadSegmentsTools");
        return false;
    }
}
