/*
 * Keeps the display state of one volume, such as window, planes, crop box, camera and filter, and
 * converts it to and from an XML document. Read restores the defaults through Init and then
 * overrides them with what the document holds, branching on its version; Write stores one current
 * form. The rendering models stay an XML document of their own, and the cut plane tools handle
 * their own elements. A process-wide pointer names the current context: it is set from outside,
 * owns nothing and is cleared when that context is destroyed.
 */
#include "Visualization/Documents/ContextVolume.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/CutPlanes/CutPlaneToolList.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Enums/FilterType.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Processing/ImageFilter.h"

#include <string>

namespace {

// Null until SetCurrentContextVolume is called. It is a plain pointer, so use from several threads
// needs ordering by the callers.
ContextVolume* g_CurrentContext = nullptr;

// Older documents kept the realistic-rendering models' states in top-level elements of these names.
const char* const LegacyModelNames[] = {"Rendering3D", "Lut3D"};

// The node may be empty: pugixml then gives an empty attribute, so callers need no test for absent
// elements.
double ReadDouble(const pugi::xml_node& node, const char* name, double defaultValue) {
    return VisuUtils::ReadDoubleAttribute(node.attribute(name), defaultValue);
}

int ReadInt(const pugi::xml_node& node, const char* name, int defaultValue) {
    return VisuUtils::ReadIntAttribute(node.attribute(name), defaultValue);
}

bool ReadBool(const pugi::xml_node& node, const char* name) {
    return VisuUtils::ReadBoolAttribute(node.attribute(name), false);
}

// Attributes prefix0, prefix1, ... read into the values, each kept when absent.
template <size_t N>
void ReadNumbered(const pugi::xml_node& node, const std::string& prefix, std::array<double, N>& values) {
    // The present value serves as the default, so an incomplete set changes just the coordinates
    // it names.
    for (size_t i = 0; i < N; ++i)
        values[i] = ReadDouble(node, (prefix + std::to_string(i)).c_str(), values[i]);
}

// Has to build the same names as ReadNumbered. The count comes from the array type, so resizing an
// array changes the attributes of the document.
template <size_t N>
void WriteNumbered(pugi::xml_node node, const std::string& prefix, const std::array<double, N>& values) {
    for (size_t i = 0; i < N; ++i)
        VisuUtils::SetDoubleAttribute(node, (prefix + std::to_string(i)).c_str(), values[i]);
}

// ReadNumbered and WriteNumbered add the element's index: element 5 of the first matrix is
// mat_0_5.
std::string MatrixPrefix(size_t matrix) {
    return "mat_" + std::to_string(matrix) + "_";
}

// Into 0..1; a blend that is no number becomes 0.
float ClampedBlend(double blend) {
    // Written as a negated test so that NaN goes to 0 along with negative values. 1.7 becomes 1
    // and 0.25 stays.
    if (!(blend >= 0.0))
        return 0.0f;
    return blend > 1.0 ? 1.0f : static_cast<float>(blend);
}

} // namespace

// Starts with identity matrices; indexes 0, 5, 10 and 15 are the diagonal whether the matrix is
// stored by rows or by columns. ReadNumbered keeps these values for elements the document lacks.
ContextVolume::OrientedPositions::OrientedPositions() {
    for (std::array<double, 16>& matrix : matrices) {
        matrix.fill(0.0);
        matrix[0] = matrix[5] = matrix[10] = matrix[15] = 1.0;
    }
}

class ContextVolume::Pimpl {
public:
    // The volume is held by reference and has to outlive this object. The models pointer is never
    // null: it starts with an empty document and is later replaced by new ones.
    explicit Pimpl(CVisuVolume& volume) : owner(volume), models(std::make_unique<VisuUtils::XmlHandler>()) {}

    CVisuVolume& owner;
    CutPlaneToolList tools;
    std::unique_ptr<VisuUtils::XmlHandler> models;
};

ContextVolume::ContextVolume(CVisuVolume& owner) : m_Pimpl(std::make_unique<Pimpl>(owner)) {
    Init();
}

ContextVolume::~ContextVolume() {
    // Nobody may reach a context that is gone through the process-wide pointer.
    if (g_CurrentContext == this)
        g_CurrentContext = nullptr;
}

CVisuVolume& ContextVolume::GetOwner() const {
    return m_Pimpl->owner;
}

// Takes the filter from the current preferences, so a document without one leaves the user's
// filter in place. The models and the tool list are not touched here.
void ContextVolume::Init() {
    const CVisuPreferences& preferences = CVisuPreferences::Instance();
    filter.type = preferences.GetCurrentFilterType();
    filter.blend = preferences.GetCurrentFilterBlend();
    filter.parameters = preferences.GetCurrentFilterParameters();
    lut2D = Lut2D();
    planes = Planes();
    axialPositionActive = 0;
    orthoPositions = OrthoPositions();
    curvedPositions = CurvedPositions();
    cropBox = CropBox();
    camera = Camera();
    orientedPositions = OrientedPositions();
}

// Gives false for an empty text, for an exception and when the tools refuse their elements. What
// was read up to then stays, and the rest has its values from Init, so the order of the parts
// matters: camera and filter come last and are not reached when the tools fail.
bool ContextVolume::Read(const std::string& text) {
    Init();
    if (text.empty())
        return false;
    try {
        VisuUtils::XmlHandler document(text);
        VisuUtils::XmlHandlerAccessor access(document);
        const pugi::xml_node root = access.SelectNode("//VolumeContext");
        // A document without a version or without a VolumeContext counts as 1.0 and so takes the
        // older window branch.
        const double version = ReadDouble(root, "version", 1.0);

        const pugi::xml_node lut = root.child("Lut2D");
        if (lut)
            lut2D.active = ReadInt(lut, "active", lut2D.active);
        // Before 1.1 the attributes are level and window: the level goes through a conversion, the
        // window is taken as read, and the legacy flag marks that this pair was filled. Later
        // versions fill windowLevel and windowWidth instead.
        if (version < 1.1) {
            const double level = ReadDouble(lut, "level", lut2D.legacyLevel);
            lut2D.legacyWindow = ReadDouble(lut, "window", lut2D.legacyWindow);
            Visualization::Core::LUTLevelWidth::ConvertLegacyRelativeLevel(level, lut2D.legacyLevel);
            lut2D.legacy = true;
        } else {
            lut2D.windowLevel = ReadDouble(lut, "windowlevel", lut2D.windowLevel);
            lut2D.windowWidth = ReadDouble(lut, "windowwidth", lut2D.windowWidth);
        }

        // The models are copied into a document of their own because pugixml nodes belong to their
        // document, and the one being read ends with this function.
        m_Pimpl->models = std::make_unique<VisuUtils::XmlHandler>();
        pugi::xml_node models = VisuUtils::XmlHandlerAccessor(*m_Pimpl->models).GetDocument();
        if (const pugi::xml_node saved = root.child("R3DModels"))
            models.append_copy(saved);
        else
            models.append_child("R3DModels");
        // These copies become top-level elements beside R3DModels. Write stores R3DModels alone,
        // so they are not saved again.
        for (const char* name : LegacyModelNames) {
            if (const pugi::xml_node legacy = access.SelectNode(std::string("//") + name))
                models.append_copy(legacy);
        }

        // An exception in these parts is logged and ends the reading at once, before the tools,
        // the camera and the filter.
        try {
            const pugi::xml_node planesElement = root.child("Planes");
            planes.active = ReadInt(planesElement, "active", 0);
            planes.planes2D = ReadBool(planesElement, "planes2D");
            planes.planes3D = ReadBool(planesElement, "planes3D");
            planes.planes3DMode = ReadInt(planesElement, "planes3Dmode", 0);
            axialPositionActive = ReadInt(root.child("AxialPosition"), "active", 0);
            const pugi::xml_node ortho = root.child("OrthoPositions");
            orthoPositions.active = ReadInt(ortho, "active", 0);
            orthoPositions.x = ReadInt(ortho, "x", 0);
            orthoPositions.y = ReadInt(ortho, "y", 0);
            orthoPositions.z = ReadInt(ortho, "z", 0);
            const pugi::xml_node curved = root.child("CurvedPositions");
            curvedPositions.active = ReadInt(curved, "active", 0);
            curvedPositions.oblique = ReadInt(curved, "oblique", 0);
            curvedPositions.pano = ReadInt(curved, "pano", 0);
            // Earlier documents keep the oriented positions from Init, identity matrices included.
            if (version >= 1.04) {
                const pugi::xml_node oriented = root.child("OrientedPositions");
                orientedPositions.active = ReadInt(oriented, "active", 0);
                ReadNumbered(oriented, "rPoint", orientedPositions.rotationPoint);
                for (size_t i = 0; i < orientedPositions.matrices.size(); ++i)
                    ReadNumbered(oriented, MatrixPrefix(i), orientedPositions.matrices[i]);
            }
            const pugi::xml_node crop = root.child("CropBox");
            cropBox.active = ReadInt(crop, "active", 0);
            cropBox.enabled = ReadBool(crop, "enabled");
            ReadNumbered(crop, "point", cropBox.values);
        } catch (...) {
            Visualization::LogCaughtException("ContextVolume::Read");
            return false;
        }

        // Evaluated from left to right: when the first call refuses, the segment tools are not
        // read.
        if (!m_Pimpl->tools.ReadResamplesTools(root) || !m_Pimpl->tools.ReadSegmentsTools(root))
            return false;

        // Without the element the camera stays as Init left it. With it, missing coordinates keep
        // their values but a missing active becomes 0.
        if (const pugi::xml_node cameraElement = root.child("Camera")) {
            camera.active = ReadInt(cameraElement, "active", 0);
            ReadNumbered(cameraElement, "pos", camera.position);
            ReadNumbered(cameraElement, "focal", camera.focalPoint);
            ReadNumbered(cameraElement, "vup", camera.viewUp);
        }

        // A Filter counts only when a Filters element exists too; otherwise the node is empty and
        // the filter from the preferences stays.
        const pugi::xml_node filterElement =
            access.SelectNode("//Filters") ? access.SelectNode("//Filter") : pugi::xml_node();
        if (filterElement) {
            if (const pugi::xml_attribute name = filterElement.attribute("name"))
                filter.type = FilterType::FromString(name.value());
            // Stored parameters win. Without them, a type other than the preferred one gets its
            // own default parameters, since those taken by Init belong to a different filter; the
            // preferred type keeps them.
            if (const pugi::xml_node params = access.SelectNode("//Params"))
                filter.parameters = VisuUtils::WithoutTrailingNul(VisuUtils::NodeToString(params));
            else if (filter.type != CVisuPreferences::Instance().GetCurrentFilterType())
                filter.parameters = ImageFilter::GetDefaultParameters(filter.type);
            // The default passes through ClampedBlend as well, so the blend lies in 0..1 even when
            // the attribute is absent.
            filter.blend = ClampedBlend(ReadDouble(filterElement, "blend", filter.blend));
        }
        return true;
    } catch (...) {
        Visualization::LogCaughtException("ContextVolume::Read");
        return false;
    }
}

// Changes the object while writing: the filter is refreshed from the preferences, and legacy
// children are removed from the held models.
bool ContextVolume::Write(std::string& text) {
    text.clear();
    try {
        VisuUtils::XmlHandler document;
        pugi::xml_node root =
            VisuUtils::XmlHandlerAccessor(document).GetDocument().append_child("VolumeContext");
        // Read compares this with 1.04 and 1.1, so it has to stay at or above both for the
        // oriented positions and the window values to be read back.
        root.append_attribute("version").set_value("2");

        pugi::xml_node lut = root.append_child("Lut2D");
        lut.append_attribute("version").set_value("1.1");
        VisuUtils::SetIntAttribute(lut, "active", lut2D.active);
        VisuUtils::SetDoubleAttribute(lut, "windowlevel", lut2D.windowLevel);
        VisuUtils::SetDoubleAttribute(lut, "windowwidth", lut2D.windowWidth);

        if (pugi::xml_node models =
                VisuUtils::XmlHandlerAccessor(*m_Pimpl->models).SelectNode("//R3DModels")) {
            // Works on the held document, so GetModelsText shows the removal afterwards. A name
            // that is absent needs no test, as pugixml ignores the removal of an empty node.
            for (const char* name : LegacyModelNames)
                models.remove_child(models.child(name));
            root.append_copy(models);
        }

        pugi::xml_node planesElement = root.append_child("Planes");
        VisuUtils::SetIntAttribute(planesElement, "active", planes.active);
        VisuUtils::SetBoolAttribute(planesElement, "planes2D", planes.planes2D);
        VisuUtils::SetBoolAttribute(planesElement, "planes3D", planes.planes3D);
        VisuUtils::SetIntAttribute(planesElement, "planes3Dmode", planes.planes3DMode);
        VisuUtils::SetIntAttribute(root.append_child("AxialPosition"), "active", axialPositionActive);
        pugi::xml_node ortho = root.append_child("OrthoPositions");
        VisuUtils::SetIntAttribute(ortho, "active", orthoPositions.active);
        VisuUtils::SetIntAttribute(ortho, "x", orthoPositions.x);
        VisuUtils::SetIntAttribute(ortho, "y", orthoPositions.y);
        VisuUtils::SetIntAttribute(ortho, "z", orthoPositions.z);
        pugi::xml_node curved = root.append_child("CurvedPositions");
        VisuUtils::SetIntAttribute(curved, "active", curvedPositions.active);
        VisuUtils::SetIntAttribute(curved, "oblique", curvedPositions.oblique);
        VisuUtils::SetIntAttribute(curved, "pano", curvedPositions.pano);
        pugi::xml_node oriented = root.append_child("OrientedPositions");
        VisuUtils::SetIntAttribute(oriented, "active", orientedPositions.active);
        WriteNumbered(oriented, "rPoint", orientedPositions.rotationPoint);
        for (size_t i = 0; i < orientedPositions.matrices.size(); ++i)
            WriteNumbered(oriented, MatrixPrefix(i), orientedPositions.matrices[i]);

        // The tools get the same root element that Read passes to their reading counterparts.
        m_Pimpl->tools.WriteResamplesTools(root);
        m_Pimpl->tools.WriteSegmentsTools(root);

        pugi::xml_node crop = root.append_child("CropBox");
        VisuUtils::SetIntAttribute(crop, "active", cropBox.active);
        VisuUtils::SetBoolAttribute(crop, "enabled", cropBox.enabled);
        WriteNumbered(crop, "point", cropBox.values);
        pugi::xml_node cameraElement = root.append_child("Camera");
        VisuUtils::SetIntAttribute(cameraElement, "active", camera.active);
        WriteNumbered(cameraElement, "pos", camera.position);
        WriteNumbered(cameraElement, "focal", camera.focalPoint);
        WriteNumbered(cameraElement, "vup", camera.viewUp);

        const CVisuPreferences& preferences = CVisuPreferences::Instance();
        // The preferences win over a filter taken from a document: what Read found is replaced
        // here before anything is stored.
        filter.type = preferences.GetCurrentFilterType();
        filter.parameters = preferences.GetCurrentFilterParameters();
        filter.blend = preferences.GetCurrentFilterBlend();
        pugi::xml_node filterElement = root.append_child("Filters").append_child("Filter");
        filterElement.append_attribute("name").set_value(FilterType::ToString(filter.type).c_str());
        VisuUtils::SetDoubleAttribute(filterElement, "blend", filter.blend);
        // Added as XML and not as an attribute, since Read takes the parameters back as the
        // serialised Params element.
        VisuUtils::AppendXmlText(filterElement, filter.parameters);

        text = VisuUtils::WithoutTrailingNul(document.DocumentToString());
        return true;
    } catch (...) {
        Visualization::LogCaughtException("ContextVolume::Write");
        text.clear();
        return false;
    }
}

// Covers the whole models document, so legacy elements beside R3DModels are included.
std::string ContextVolume::GetModelsText() const {
    return VisuUtils::WithoutTrailingNul(m_Pimpl->models->DocumentToString());
}

// The new document is built before the old one is released, so an exception while parsing leaves
// the former models in place.
void ContextVolume::SetModelsText(const std::string& text) {
    m_Pimpl->models = std::make_unique<VisuUtils::XmlHandler>(text);
}

// The reference points into this context and ends with it.
CutPlaneToolList& ContextVolume::GetToolList() {
    return m_Pimpl->tools;
}

const CutPlaneToolList& ContextVolume::GetToolList() const {
    return m_Pimpl->tools;
}

// Throws when no context is set; HasCurrentContextVolume lets a caller ask first.
ContextVolume& GetCurrentContextVolume() {
    if (g_CurrentContext == nullptr)
        throw Visualization::CustomException("invalid ContextVolume pointer");
    return *g_CurrentContext;
}

bool HasCurrentContextVolume() {
    return g_CurrentContext != nullptr;
}

// Null is allowed and means no current context. Ownership stays with the caller, and the former
// context is not touched.
void SetCurrentContextVolume(ContextVolume* context) {
    g_CurrentContext = context;
}
