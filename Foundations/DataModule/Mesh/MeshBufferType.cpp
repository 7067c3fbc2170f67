/*
 * Translates payload types and protocols to and from their texts, falling back to the value 0 for
 * what the tables do not know.
 */
#include "Mesh/MeshBufferType.h"

#include <array>

namespace Orvane::ObjectsIO {
namespace {

// The position of a text is its enumeration value, so both orders must stay in step: "STL_FILE" at
// index 4 is MeshBufferStlFile.
constexpr std::array<const char*, 6> TypeTexts = {"UNKNOWN", "VTK_FILE", "XML_FILE", "ZIP_XML_FILE", "STL_FILE", "PLY_FILE"};
constexpr const char* SecureData1 = "SECUREDATA1";

} // namespace

std::string MeshBufferTypeToText(MeshBufferType value) {
    if (value < 0 || static_cast<std::size_t>(value) >= TypeTexts.size()) {
        value = MeshBufferUnknown;
    }
    return TypeTexts[static_cast<std::size_t>(value)];
}

// The comparison is exact, so "stl_file" reads as unknown.
MeshBufferType MeshBufferTypeFromText(const std::string& text) {
    for (std::size_t value = 0; value < TypeTexts.size(); ++value) {
        if (text == TypeTexts[value]) {
            return static_cast<MeshBufferType>(value);
        }
    }
    return MeshBufferUnknown;
}

std::string MeshBufferProtocolToText(MeshBufferProtocol value) {
    return value == MeshBufferProtocolSecureData1 ? SecureData1 : "NONE";
}

MeshBufferProtocol MeshBufferProtocolFromText(const std::string& text) {
    return text == SecureData1 ? MeshBufferProtocolSecureData1 : MeshBufferProtocolNone;
}

} // namespace Orvane::ObjectsIO
