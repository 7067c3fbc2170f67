#pragma once

#include <cstdint>
#include <string>

namespace Orvane::ObjectsIO {

// What file content a mesh payload holds. The buffer never interprets it.
using MeshBufferType = std::int32_t;
enum : MeshBufferType {
    MeshBufferUnknown = 0,
    MeshBufferVtkFile = 1,
    MeshBufferXmlFile = 2,
    MeshBufferZipXmlFile = 3,
    MeshBufferStlFile = 4,
    MeshBufferPlyFile = 5,
};

// How a mesh payload is stored: unchanged, or in the protected form of the payload codec.
using MeshBufferProtocol = std::int32_t;
enum : MeshBufferProtocol {
    MeshBufferProtocolNone = 0,
    MeshBufferProtocolSecureData1 = 1,
};

// Values outside the tables are written as "UNKNOWN" and "NONE"; texts outside them read as 0.
std::string MeshBufferTypeToText(MeshBufferType value);
MeshBufferType MeshBufferTypeFromText(const std::string& text);
std::string MeshBufferProtocolToText(MeshBufferProtocol value);
MeshBufferProtocol MeshBufferProtocolFromText(const std::string& text);

} // namespace Orvane::ObjectsIO
