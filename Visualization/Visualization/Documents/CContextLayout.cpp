/*
 * Turns a layout's remembered view settings into an XML document and back, and answers queries and
 * changes in between. Read parses into a separate ContextLayoutData and takes it over once parsing
 * has finished; Write walks the held data into a fresh document. Accessors per view kind go
 * through Pimpl::Get and Pimpl::Set, which find an entry by pipeline type and a field by member
 * pointer, and each setter decides through a flag whether an entry may be appended. The MIP switch
 * is process-wide and acts while a document is read.
 */
#include "Visualization/Documents/CContextLayout.h"

#include "VisuCore/Enums/LayoutFormat.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Enums/SynchronizationMode.h"
#include "VisuCore/Layouts/VisuViewInfo.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/Documents/ContextLayoutData.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <atomic>
#include <cmath>
#include <limits>

namespace {

using PipelineEntry = ContextLayoutData::PipelineEntry;
using CameraEntry = ContextLayoutData::CameraEntry;

// Consulted at the moment a document is read, so changing it leaves modes already held in a
// context as they are.
std::atomic<bool> g_RestoreMip{true};

// Indexed by the thickness mode in WriteEntry, so the order has to match the numbers
// ReadThicknessMode returns.
const char* const ThicknessModeNames[] = {"AVG", "MIP", "UNDEF"};
// Stems of the attribute names, in the order of the points arrays in ReadCamera and WriteCamera.
// Reordering one without the others would swap position, focal point and view-up.
const char* const CameraCoordinates[] = {"pos", "focal", "vup"};

double ReadDouble(const pugi::xml_node& node, const char* name, double defaultValue) {
    return VisuUtils::ReadDoubleAttribute(node.attribute(name), defaultValue);
}

// Case matters, and a text other than AVG and MIP, an empty one included, gives 2. With the switch
// off MIP becomes 0, so the next Write stores AVG unless the mode is set again.
int ReadThicknessMode(const char* text) {
    const std::string mode = text;
    if (mode == "AVG")
        return 0;
    if (mode == "MIP")
        return g_RestoreMip ? 1 : 0;
    return 2;
}

// Rounded to the nearest slice, limited to the 32-bit range.
std::int32_t RoundedPosition(double position) {
    // Halves go up, below zero too: 12.5 becomes 13 and -12.5 becomes -12.
    const double rounded = std::floor(position + 0.5);
    // The negated comparison also catches NaN and sends it to the lower limit. Casting NaN or an
    // out-of-range double to an integer would be undefined behaviour.
    if (!(rounded > std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (rounded > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

std::string CoordinateName(const char* prefix, int index) {
    return prefix + std::to_string(index);
}

// Tests that active and the nine coordinates pos0 to vup2 are present, not what they contain.
// Scale and projection are not required, as ReadCamera has defaults for them.
bool HasCompleteCamera(const pugi::xml_node& node) {
    if (!node.attribute("active"))
        return false;
    for (const char* prefix : CameraCoordinates) {
        for (int i = 0; i < 3; ++i) {
            if (!node.attribute(CoordinateName(prefix, i).c_str()))
                return false;
        }
    }
    return true;
}

// An incomplete element gives the default camera with active 0 instead of a half-filled one;
// GetCamera then finds its number but answers false.
CameraEntry ReadCamera(const pugi::xml_node& node) {
    CameraEntry camera;
    if (!HasCompleteCamera(node))
        return camera;
    camera.active = VisuUtils::ReadIntAttribute(node.attribute("active"), 0);
    std::array<double, 3>* points[] = {&camera.position, &camera.focalPoint, &camera.viewUp};
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < 3; ++i)
            (*points[p])[i] = ReadDouble(node, CoordinateName(CameraCoordinates[p], i).c_str(), 0.0);
    }
    camera.parallelScale = ReadDouble(node, "parallelScale", 1.0);
    camera.parallelProjection = VisuUtils::ReadBoolAttribute(node.attribute("parallelProjection"), false);
    return camera;
}

// Overrides the struct's defaults with the attributes present, so an absent columnCount gives 1
// and an absent viewPosition 1.0. An entry made by Pimpl::Find starts differently, with the
// preferences' column count and position 0. Zoom and pans depend on the document version and are
// left to ReadDocument.
PipelineEntry ReadEntry(const pugi::xml_node& node, int pipelineType) {
    PipelineEntry entry;
    entry.pipelineType = pipelineType;
    // Has to come before the format attribute is read, so that a stored format wins over this
    // default for review kinds.
    if (PipelineType::IsKindOf(pipelineType, PipelineType::PL_REVIEW))
        entry.format = LayoutFormat::LYT_FMT_LIST;
    if (const pugi::xml_attribute format = node.attribute("format"))
        entry.format = LayoutFormat::FromString(format.value());
    entry.step = VisuUtils::ReadIntAttribute(node.attribute("step"), entry.step);
    entry.thickness = VisuUtils::ReadUnsignedAttribute(node.attribute("thickness"), entry.thickness);
    // Tested first because an absent mode has to stay 0, while ReadThicknessMode would turn its
    // empty text into 2.
    if (const pugi::xml_attribute mode = node.attribute("thicknessmode"))
        entry.thicknessMode = ReadThicknessMode(mode.value());
    entry.columnCount = VisuUtils::ReadIntAttribute(node.attribute("columnCount"), entry.columnCount);
    entry.viewPosition = ReadDouble(node, "viewPosition", entry.viewPosition);
    return entry;
}

void ReadZoomAndPans(const pugi::xml_node& node, PipelineEntry& entry) {
    entry.zoom = ReadDouble(node, "zoom", entry.zoom);
    entry.panX = ReadDouble(node, "panX", entry.panX);
    entry.panY = ReadDouble(node, "panY", entry.panY);
}

// Fills the data part by part and may throw on the way, which is why Read hands it a local object.
void ReadDocument(const std::string& text, ContextLayoutData& data) {
    VisuUtils::XmlHandler document(text);
    VisuUtils::XmlHandlerAccessor access(document);
    const pugi::xml_node root = access.SelectNode("//LayoutContext");
    if (!root)
        return;
    const pugi::xml_node top = access.GetDocument();
    // A document that names no version counts as 1.2 and so passes the check further down that
    // guards zoom, pans and synchronisation mode.
    const double version = ReadDouble(root, "version", 1.2);
    data.layoutType = LayoutType::FromString(access.SelectNode("//LayoutType").attribute("type").value());
    for (const pugi::xpath_node& found : top.select_nodes("//PipelineLayoutInfo/PLInfo")) {
        const int pipelineType = PipelineType::FromString(found.node().attribute("pipeline").value());
        // Names that map to PL_NONE are dropped. The others keep their document order, which
        // decides the entry a lookup finds when a kind occurs twice.
        if (pipelineType != PipelineType::PL_NONE)
            data.entries.push_back(ReadEntry(found.node(), pipelineType));
    }
    for (const pugi::xpath_node& found : top.select_nodes("//CamerasInfo/Camera")) {
        const pugi::xml_attribute id = found.node().attribute("id");
        // The default of -1 fails the check below, as do negative numbers. Of two elements with
        // the same id the later one replaces the earlier.
        const int number = VisuUtils::ReadIntAttribute(id, -1);
        if (id && number >= 0)
            data.cameras[number] = ReadCamera(found.node());
    }
    // An absent attribute leaves the value at -1. Fractions are rounded: 41.6 becomes 42.
    if (const pugi::xml_attribute position = access.SelectNode("//AxialPosition").attribute("pos"))
        data.axialPosition = RoundedPosition(VisuUtils::ReadDoubleAttribute(position, 0.0));
    // Older documents keep zoom 1, pans 0 and the default synchronisation mode; 1.2 itself goes
    // on.
    if (version < 1.2)
        return;
    for (PipelineEntry& entry : data.entries) {
        // Finds the element by kind and not by index, as indexes shift when PL_NONE names are
        // dropped. The first element of the kind is taken, so a second entry of that kind gets the
        // same zoom and pans; without a match the entry keeps its defaults.
        const std::string query =
            "//PipelineLayoutInfo/PLInfo[@pipeline='" + PipelineType::ToString(entry.pipelineType) + "']";
        ReadZoomAndPans(top.select_node(query.c_str()).node(), entry);
    }
    // Write stores the mode under the same condition, and the two have to stay in step.
    if (data.layoutType == LayoutType::LYT_SEGMENT)
        data.synchronizationMode = SynchronizationMode::FromString(
            access.SelectNode("//SynchronizationMode").attribute("mode").value());
}

void WriteEntry(pugi::xml_node node, const PipelineEntry& entry) {
    node.append_attribute("pipeline").set_value(PipelineType::ToString(entry.pipelineType).c_str());
    node.append_attribute("format").set_value(LayoutFormat::ToString(entry.format).c_str());
    VisuUtils::SetIntAttribute(node, "step", entry.step);
    VisuUtils::SetUnsignedAttribute(node, "thickness", entry.thickness);
    // A mode other than 0 and 1 is written as UNDEF, which also keeps the index inside the three
    // names: 7 and -1 both become 2.
    const int mode = entry.thicknessMode == 0 || entry.thicknessMode == 1 ? entry.thicknessMode : 2;
    node.append_attribute("thicknessmode").set_value(ThicknessModeNames[mode]);
    // Other formats do not store these two, so a column count set on a 1x1 entry reads back as the
    // struct's default of 1.
    if (entry.format == LayoutFormat::LYT_FMT_LIST) {
        VisuUtils::SetIntAttribute(node, "columnCount", entry.columnCount);
        VisuUtils::SetDoubleAttribute(node, "viewPosition", entry.viewPosition);
    }
    VisuUtils::SetDoubleAttribute(node, "zoom", entry.zoom);
    VisuUtils::SetDoubleAttribute(node, "panX", entry.panX);
    VisuUtils::SetDoubleAttribute(node, "panY", entry.panY);
}

// Inactive cameras get their nine coordinates as well, so the element passes HasCompleteCamera
// when it is read again.
void WriteCamera(pugi::xml_node node, std::int32_t number, const CameraEntry& camera) {
    VisuUtils::SetIntAttribute(node, "id", number);
    VisuUtils::SetIntAttribute(node, "active", camera.active);
    const std::array<double, 3>* points[] = {&camera.position, &camera.focalPoint, &camera.viewUp};
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < 3; ++i)
            VisuUtils::SetDoubleAttribute(node, CoordinateName(CameraCoordinates[p], i).c_str(),
                                          (*points[p])[i]);
    }
    VisuUtils::SetDoubleAttribute(node, "parallelScale", camera.parallelScale);
    VisuUtils::SetBoolAttribute(node, "parallelProjection", camera.parallelProjection);
}

} // namespace

// Holds the data and the rules shared by the accessors: the first entry of a kind counts, and one
// is appended on request only.
class CContextLayout::Pimpl {
public:
    const PipelineEntry* Find(int pipelineType) const {
        for (const PipelineEntry& entry : data.entries) {
            if (entry.pipelineType == pipelineType)
                return &entry;
        }
        return nullptr;
    }

    // The first entry of the view kind; a new one when there is none and `create` is set, else none.
    PipelineEntry* Find(int pipelineType, bool create) {
        for (PipelineEntry& entry : data.entries) {
            if (entry.pipelineType == pipelineType)
                return &entry;
        }
        if (!create)
            return nullptr;
        PipelineEntry entry;
        entry.pipelineType = pipelineType;
        // The struct has 0, 1 and 1.0 for format, column count and position, so these three are
        // replaced for a new entry; the other fields keep the struct's defaults.
        entry.format = LayoutFormat::LYT_FMT_1x1;
        entry.columnCount = CVisuPreferences::Instance().GetReviewColumnCount();
        entry.viewPosition = 0.0;
        data.entries.push_back(entry);
        // Valid until the vector grows again, so callers have to use the pointer at once and not
        // keep it.
        return &data.entries.back();
    }

    // One body for the nine getters of entry values. The type of the missing value has to be
    // exactly the field's or deduction fails, hence the std::uint32_t(1) for the thickness.
    template <class Value> Value Get(int pipelineType, Value PipelineEntry::*field, Value missing) const {
        const PipelineEntry* entry = Find(pipelineType);
        return entry != nullptr ? entry->*field : missing;
    }

    // An existing entry takes the value whatever the flag says. Without an entry and with the flag
    // off the value is dropped, and the getter goes on answering its own default.
    template <class Value>
    void Set(int pipelineType, Value PipelineEntry::*field, Value value, bool createEntry) {
        if (PipelineEntry* entry = Find(pipelineType, createEntry))
            entry->*field = value;
    }

    ContextLayoutData data;
};

CContextLayout::CContextLayout() : m_Pimpl(std::make_unique<Pimpl>()) {}

// Defined here because unique_ptr needs the complete Pimpl to delete it, and the header just
// declares the class.
CContextLayout::~CContextLayout() = default;

// Assigning a fresh object resets every field, including any added to the struct later.
void CContextLayout::Clear() {
    m_Pimpl->data = ContextLayoutData();
}

bool CContextLayout::Read(const std::string& text) {
    Clear();
    if (text.empty())
        return false;
    try {
        // Parsed into a local object, so an exception part-way cannot leave half a document in the
        // context.
        ContextLayoutData data;
        ReadDocument(text, data);
        m_Pimpl->data = data;
        return true;
    } catch (...) {
        Visualization::LogCaughtException("CContextLayout::Read");
        Clear();
        return false;
    }
}

bool CContextLayout::Write(std::string& text) const {
    text.clear();
    try {
        const ContextLayoutData& data = m_Pimpl->data;
        VisuUtils::XmlHandler document;
        pugi::xml_node root =
            VisuUtils::XmlHandlerAccessor(document).GetDocument().append_child("LayoutContext");
        // ReadDocument compares this number with 1.2; a lower one would make it skip the zoom,
        // pans and synchronisation mode written below.
        root.append_attribute("version").set_value("1.3");
        root.append_child("LayoutType")
            .append_attribute("type")
            .set_value(LayoutType::ToString(data.layoutType).c_str());
        pugi::xml_node pipelines = root.append_child("PipelineLayoutInfo");
        for (const PipelineEntry& entry : data.entries)
            WriteEntry(pipelines.append_child("PLInfo"), entry);
        pugi::xml_node cameras = root.append_child("CamerasInfo");
        // The map runs by ascending number, so the output does not depend on the order of the
        // SetCamera calls.
        for (const auto& camera : data.cameras)
            WriteCamera(cameras.append_child("Camera"), camera.first, camera.second);
        // No element stands for -1, which a later Read restores by finding none.
        if (data.axialPosition != -1)
            VisuUtils::SetIntAttribute(root.append_child("AxialPosition"), "pos", data.axialPosition);
        if (data.layoutType == LayoutType::LYT_SEGMENT)
            root.append_child("SynchronizationMode")
                .append_attribute("mode")
                .set_value(SynchronizationMode::ToString(data.synchronizationMode).c_str());
        text = VisuUtils::WithoutTrailingNul(document.DocumentToString());
        return true;
    } catch (...) {
        Visualization::LogCaughtException("CContextLayout::Write");
        text.clear();
        return false;
    }
}

int CContextLayout::GetLayoutType() const {
    return m_Pimpl->data.layoutType;
}

void CContextLayout::SetLayoutType(int layoutType) {
    m_Pimpl->data.layoutType = layoutType;
}

std::int32_t CContextLayout::GetAxialPosition() const {
    return m_Pimpl->data.axialPosition;
}

void CContextLayout::SetAxialPosition(std::int32_t position) {
    m_Pimpl->data.axialPosition = position;
}

int CContextLayout::GetSynchronizationMode() const {
    return m_Pimpl->data.synchronizationMode;
}

void CContextLayout::SetSynchronizationMode(int mode) {
    m_Pimpl->data.synchronizationMode = mode;
}

// Answers 0 without an entry, but an entry appended by another setter starts as LYT_FMT_1x1, so
// setting just a zoom changes this answer.
int CContextLayout::GetFormat(int pipelineType) const {
    return m_Pimpl->Get(pipelineType, &PipelineEntry::format, 0);
}

int CContextLayout::GetStep(int pipelineType) const {
    return m_Pimpl->Get(pipelineType, &PipelineEntry::step, 1);
}

std::uint32_t CContextLayout::GetThickness(int pipelineType) const {
    return m_Pimpl->Get(pipelineType, &PipelineEntry::thickness, std::uint32_t(1));
}

int CContextLayout::GetThicknessMode(int pipelineType) const {
    return m_Pimpl->Get(pipelineType, &PipelineEntry::thicknessMode, 0);
}

// The preference is asked for at each call, so the answer follows it until an entry exists; from
// then on the entry's own count is given.
int CContextLayout::GetColumnCount(int pipelineType) const {
    return m_Pimpl->Get(pipelineType, &PipelineEntry::columnCount,
                        CVisuPreferences::Instance().GetReviewColumnCount());
}

double CContextLayout::GetViewPosition(int pipelineType) const {
    return m_Pimpl->Get(pipelineType, &PipelineEntry::viewPosition, 0.0);
}

double CContextLayout::GetZoom(int pipelineType) const {
    return m_Pimpl->Get(pipelineType, &PipelineEntry::zoom, 1.0);
}

double CContextLayout::GetPanX(int pipelineType) const {
    return m_Pimpl->Get(pipelineType, &PipelineEntry::panX, 0.0);
}

double CContextLayout::GetPanY(int pipelineType) const {
    return m_Pimpl->Get(pipelineType, &PipelineEntry::panY, 0.0);
}

// LYT_FMT_NONE and LYT_FMT_1x1 append nothing but do overwrite an existing entry, so a split view
// can go back to 1x1.
void CContextLayout::SetFormat(int pipelineType, int format) {
    m_Pimpl->Set(pipelineType, &PipelineEntry::format, format,
                 format != LayoutFormat::LYT_FMT_NONE && format != LayoutFormat::LYT_FMT_1x1);
}

// With no entry, step 1 is dropped and GetStep answers 1 anyway, while step 3 appends an entry. A
// later 1 is then stored in that entry.
void CContextLayout::SetStep(int pipelineType, int step) {
    m_Pimpl->Set(pipelineType, &PipelineEntry::step, step, step >= 2);
}

void CContextLayout::SetThickness(int pipelineType, std::uint32_t thickness) {
    m_Pimpl->Set(pipelineType, &PipelineEntry::thickness, thickness, thickness >= 2);
}

// Mode 0 appends an entry although GetThicknessMode answers 0 without one; 2 alone is dropped when
// there is none.
void CContextLayout::SetThicknessMode(int pipelineType, int mode) {
    m_Pimpl->Set(pipelineType, &PipelineEntry::thicknessMode, mode, mode != 2);
}

// From here down to the pans, the setters append an entry for whatever value they get, defaults
// included.
void CContextLayout::SetColumnCount(int pipelineType, int count) {
    m_Pimpl->Set(pipelineType, &PipelineEntry::columnCount, count, true);
}

void CContextLayout::SetViewPosition(int pipelineType, double position) {
    m_Pimpl->Set(pipelineType, &PipelineEntry::viewPosition, position, true);
}

void CContextLayout::SetZoom(int pipelineType, double zoom) {
    m_Pimpl->Set(pipelineType, &PipelineEntry::zoom, zoom, true);
}

void CContextLayout::SetPanX(int pipelineType, double pan) {
    m_Pimpl->Set(pipelineType, &PipelineEntry::panX, pan, true);
}

void CContextLayout::SetPanY(int pipelineType, double pan) {
    m_Pimpl->Set(pipelineType, &PipelineEntry::panY, pan, true);
}

// The first call appends the entry if there is none, and the second then finds it.
void CContextLayout::SetPan(int pipelineType, double panX, double panY) {
    SetPanX(pipelineType, panX);
    SetPanY(pipelineType, panY);
}

// Each setter decides by itself whether to append. For a new kind with format 1x1, spacing 1,
// thickness 1 and mode 0, the first three calls store nothing and the last appends an entry whose
// defaults equal the dropped values.
void CContextLayout::SetFromViewInfo(const VisuViewInfo& view) {
    const int pipelineType = view.GetPipelineType();
    SetFormat(pipelineType, view.GetSplitFormat());
    SetStep(pipelineType, view.GetSplitSpacing());
    SetThickness(pipelineType, static_cast<std::uint32_t>(view.GetSlabThickness()));
    SetThicknessMode(pipelineType, view.GetIntegrationMode());
}

// An inactive camera fills the outputs too, possibly with mere defaults, so the result has to be
// tested before they are used.
bool CContextLayout::GetCamera(std::int32_t number, Point& position, Point& focalPoint, Point& viewUp,
                               double& parallelScale, bool& parallelProjection) const {
    const auto found = m_Pimpl->data.cameras.find(number);
    if (found == m_Pimpl->data.cameras.end())
        return false;
    const CameraEntry& camera = found->second;
    position = camera.position;
    focalPoint = camera.focalPoint;
    viewUp = camera.viewUp;
    parallelScale = camera.parallelScale;
    parallelProjection = camera.parallelProjection;
    return camera.active == 1;
}

void CContextLayout::SetCamera(std::int32_t number, const Point& position, const Point& focalPoint,
                               const Point& viewUp, double parallelScale, bool parallelProjection) {
    // Creates the camera when the number is new. The assignments below cover all its fields, so
    // nothing of an earlier camera remains.
    CameraEntry& camera = m_Pimpl->data.cameras[number];
    camera.active = 1;
    camera.position = position;
    camera.focalPoint = focalPoint;
    camera.viewUp = viewUp;
    camera.parallelScale = parallelScale;
    camera.parallelProjection = parallelProjection;
}

// Has to be called before Read to have an effect on that document.
void CContextLayout::SetRestoreMip(bool restore) {
    g_RestoreMip = restore;
}

bool CContextLayout::IsRestoreMip() {
    return g_RestoreMip;
}
