/*
 * Converts the acquisition information of a mesh to an XML document and back. WriteXml builds an
 * envelope and appends the elements in a fixed order; ReadXml finds the same elements by name and
 * changes the members they cover. Both directions share the attribute tables below, so a name or
 * index changed there changes writing and reading together, and documents already stored no longer
 * match. The flag for the header values must be the same on both sides if those values are to
 * survive the round trip.
 */
#include "Mesh/AcquisitionInformation.h"

#include "Mesh/MeshXml.h"

namespace Orvane::ObjectsIO {
namespace {

using namespace Orvane::DataModule;

constexpr const char* DocumentType = "AcquisitionInformation";

// Ties the name of an XML attribute to the index of its value in a list. The names are part of the
// stored format.
struct KeyedAttribute {
    const char* name;
    unsigned int key;
};

// Column direction first, as the document has always been written.
constexpr KeyedAttribute OrientationAttributes[] = {{"xc", DirectionCosines::ColumnX}, {"yc", DirectionCosines::ColumnY},
                                                    {"zc", DirectionCosines::ColumnZ}, {"xr", DirectionCosines::RowX},
                                                    {"yr", DirectionCosines::RowY},    {"zr", DirectionCosines::RowZ}};
// The names are the plain axis letters; the keys come from the position type.
constexpr KeyedAttribute PositionAttributes[] = {
    {"x", PositionCoordinates::X}, {"y", PositionCoordinates::Y}, {"z", PositionCoordinates::Z}};
// The indexes follow the order fixed for VoxelSizeDataType: rows, columns, depth.
constexpr KeyedAttribute VoxelSizeAttributes[] = {{"rows", 0}, {"columns", 1}, {"depth", 2}};

// Writes one element with an attribute per table entry. The table's length is deduced from the
// array, and each key is cast to the key type of the list, so one template serves lists with
// different key types.
template <typename Values, std::size_t N>
void WriteKeyed(pugi::xml_node parent, const char* name, const Values& values, const KeyedAttribute (&attributes)[N]) {
    pugi::xml_node element = parent.append_child(name);
    for (const KeyedAttribute& attribute : attributes) {
        using Index = typename Values::Values::key_type;
        MeshXml::SetAttributeDouble(element, attribute.name, values.GetValue(static_cast<Index>(attribute.key)).GetValue());
    }
}

// The counterpart of WriteKeyed. A missing element leaves the list as it was, but in an element
// that is present a missing attribute counts as 0: with only x="1.5" and y="2" a position becomes
// 1.5, 2, 0.
template <typename Values, std::size_t N>
void ReadKeyed(const pugi::xml_node& parent, const char* name, Values& values, const KeyedAttribute (&attributes)[N]) {
    const pugi::xml_node element = parent.child(name);
    if (!element) {
        return;
    }
    for (const KeyedAttribute& attribute : attributes) {
        using Index = typename Values::Values::key_type;
        values[static_cast<Index>(attribute.key)].SetValue(MeshXml::GetAttributeDouble(element, attribute.name, 0.0));
    }
}

// Stores a single number as the "value" attribute of its own element, not as element text.
void WriteValue(pugi::xml_node parent, const char* name, double value) {
    MeshXml::SetAttributeDouble(parent.append_child(name), "value", value);
}

// Without the element the old number stays; an element without its "value" attribute sets -1.
void ReadValue(const pugi::xml_node& parent, const char* name, NumberDataType<double>& value) {
    const pugi::xml_node element = parent.child(name);
    if (element) {
        value.SetValue(MeshXml::GetAttributeDouble(element, "value", -1.0));
    }
}

} // namespace

AcquisitionInformation::AcquisitionInformation() = default;
AcquisitionInformation::~AcquisitionInformation() = default;

// Identification, program and scale factor are written in either mode. Dates, exposure, matrix,
// position, orientation and voxel size need the flag.
std::string AcquisitionInformation::WriteXml(bool withHeaderValues) const {
    pugi::xml_document document;
    pugi::xml_node information = MeshXml::CreateEnvelope(document, DocumentType).append_child("AcquisitionInformation");
    MeshXml::AppendTextElement(information, "SOPInstanceUID", m_SOPInstanceUID);
    if (withHeaderValues) {
        MeshXml::AppendTextElement(information, "AcquisitionDateTime", m_AcquisitionDateTime.ToString());
        MeshXml::AppendTextElement(information, "ContentDateTime", m_ContentDateTime.ToString());
    }
    MeshXml::AppendTextElement(information, "ProgramUID", m_ProgramUID);
    // Written as decimal text, unlike the measured values, which are attributes.
    MeshXml::AppendTextElement(information, "ProgramNumber", std::to_string(m_ProgramNumber.GetValue()));
    if (withHeaderValues) {
        WriteValue(information, "KVP", m_KVP.GetValue());
        WriteValue(information, "ExposureTime", m_ExposureTime.GetValue());
        WriteValue(information, "XRayTubeCurrent", m_XRayTubeCurrent.GetValue());
        pugi::xml_node matrix = information.append_child("ImageToEquipmentMappingMatrix");
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                // The sixteen values are stored row by row: row 1, column 2 is index 1 * 4 + 2 =
                // 6. ReadXml uses the same formula.
                MeshXml::SetAttributeDouble(
                    matrix, MeshXml::MatrixAttributeName(row, column),
                    m_ImageToEquipmentMappingMatrix.GetValue(static_cast<unsigned int>(row * 4 + column)).GetValue());
            }
        }
    }
    // A null identification writes no element, and ReadXml turns a missing element back into null.
    if (!m_EquipmentCoordinateSystemIdentification.IsNull()) {
        MeshXml::AppendTextElement(information, "EquipmentCoordinateSystemIdentification",
                                   m_EquipmentCoordinateSystemIdentification.ToString());
    }
    if (withHeaderValues) {
        WriteKeyed(information, "ImagePosition", m_ImagePosition, PositionAttributes);
        WriteKeyed(information, "ImageOrientation", m_ImageOrientation, OrientationAttributes);
        WriteKeyed(information, "VoxelSize", m_VoxelSize, VoxelSizeAttributes);
    }
    WriteValue(information, "ScaleFactorToMillimeters", m_ScaleFactorToMillimeters);
    return MeshXml::PrintCompact(document);
}

// Elements that are missing or have no text leave their members alone, with one exception: the
// coordinate system identification is set to null when the document does not name one.
void AcquisitionInformation::ReadXml(const std::string& text, bool withHeaderValues) {
    pugi::xml_document document;
    MeshXml::Parse(document, text);
    // In pugixml a child of an empty node is again an empty node, so the chain needs no check in
    // between. Text that yields no such element ends at the test below, before a member is
    // touched.
    const pugi::xml_node information = document.child("vantel").child("AcquisitionInformation");
    if (!information) {
        return;
    }
    const pugi::xml_node uid = information.child("SOPInstanceUID");
    // An element that is present but empty does not clear the UID already held.
    if (MeshXml::HasText(uid)) {
        m_SOPInstanceUID = MeshXml::TextOf(uid);
    }
    if (withHeaderValues) {
        const pugi::xml_node acquisition = information.child("AcquisitionDateTime");
        if (MeshXml::HasText(acquisition)) {
            m_AcquisitionDateTime.FromString(MeshXml::TextOf(acquisition));
        }
        const pugi::xml_node content = information.child("ContentDateTime");
        if (MeshXml::HasText(content)) {
            m_ContentDateTime.FromString(MeshXml::TextOf(content));
        }
    }
    const pugi::xml_node programUid = information.child("ProgramUID");
    if (MeshXml::HasText(programUid)) {
        m_ProgramUID = MeshXml::TextOf(programUid);
    }
    const pugi::xml_node programNumber = information.child("ProgramNumber");
    if (MeshXml::HasText(programNumber)) {
        m_ProgramNumber.SetValue(MeshXml::ParseInteger(programNumber.first_child().value()));
    }
    if (withHeaderValues) {
        ReadValue(information, "KVP", m_KVP);
        ReadValue(information, "ExposureTime", m_ExposureTime);
        ReadValue(information, "XRayTubeCurrent", m_XRayTubeCurrent);
        // The condition holds only if the element exists. Once it does, all sixteen values are
        // set, with 0 for a missing attribute.
        if (const pugi::xml_node matrix = information.child("ImageToEquipmentMappingMatrix")) {
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 4; ++column) {
                    m_ImageToEquipmentMappingMatrix[static_cast<unsigned int>(row * 4 + column)].SetValue(
                        MeshXml::GetAttributeDouble(matrix, MeshXml::MatrixAttributeName(row, column), 0.0));
                }
            }
        }
    }
    const pugi::xml_node system = information.child("EquipmentCoordinateSystemIdentification");
    if (MeshXml::HasText(system)) {
        // Clears the earlier value before the new one is set. Only the exact text "ISOCENTER"
        // gives Isocenter; other text, lower case included, becomes Unknown.
        m_EquipmentCoordinateSystemIdentification.SetNull();
        m_EquipmentCoordinateSystemIdentification.SetValue(MeshXml::TextOf(system) == "ISOCENTER"
                                                               ? EquipmentCoordinateSystemIdentification::Isocenter
                                                               : EquipmentCoordinateSystemIdentification::Unknown);
    } else {
        // Unlike the other members, this one does not keep its old value when the document is
        // silent.
        m_EquipmentCoordinateSystemIdentification.SetNull();
    }
    if (withHeaderValues) {
        ReadKeyed(information, "ImagePosition", m_ImagePosition, PositionAttributes);
        ReadKeyed(information, "ImageOrientation", m_ImageOrientation, OrientationAttributes);
        ReadKeyed(information, "VoxelSize", m_VoxelSize, VoxelSizeAttributes);
    }
    // No element keeps the current factor; an element without its attribute gives 1, which means
    // no scaling.
    if (const pugi::xml_node scale = information.child("ScaleFactorToMillimeters")) {
        m_ScaleFactorToMillimeters = MeshXml::GetAttributeDouble(scale, "value", 1.0);
    }
}

} // namespace Orvane::ObjectsIO
