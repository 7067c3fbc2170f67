#include "DataSet/DataAdapterSignature.h"

#include <algorithm>
#include <cstring>

#include "Common/TextHelpers.h"

namespace Orvane::DataModule::DataAdapterModule {

namespace {

// "DICM", then (0002,0000) UL 4, (0002,0001) OB of 2 bytes and (0002,0002) UI of 20 bytes holding
// the SOP class of a DICOMDIR; the zeros (group length, version, reserved bytes) match anything.
constexpr unsigned char DicomDirHeader[] = {
    0x44, 0x49, 0x43, 0x4D, 0x02, 0x00, 0x00, 0x00, 0x55, 0x4C, 0x04, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x01, 0x00, 0x4F, 0x42, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x02, 0x00, 0x55, 0x49, 0x14, 0x00, '1',  '.',  '2',  '.',  '8',  '4',  '0',
    '.',  '1',  '0',  '0',  '0',  '8',  '.',  '1',  '.',  '3',  '.',  '1',  '0'};
static_assert(sizeof DicomDirHeader == 58, "the DICOMDIR row covers 58 bytes");

constexpr unsigned char Dicm[] = {0x44, 0x49, 0x43, 0x4D};
constexpr unsigned char JpegLs[] = {0xFF, 0xD8, 0xFF, 0xF7};
constexpr unsigned char Jpeg[] = {0xFF, 0xD8};
constexpr unsigned char J2kCodestream[] = {0xFF, 0x4F, 0xFF, 0x51};
constexpr unsigned char Jp2Box[] = {0x00, 0x00, 0x00, 0x0C, 0x6A, 0x50, 0x20, 0x20};
constexpr unsigned char TiffIntel[] = {0x49, 0x49, 0x2A, 0x00};
constexpr unsigned char TiffMotorola[] = {0x4D, 0x4D, 0x00, 0x2A};
// The first tag of a data set without preamble, in either byte order.
constexpr unsigned char Group8Length[] = {0x00, 0x08, 0x00, 0x00};
constexpr unsigned char Group8LengthLe[] = {0x08, 0x00, 0x00, 0x00};
constexpr unsigned char Group8First[] = {0x00, 0x08, 0x00, 0x01};
constexpr unsigned char Group8FirstLe[] = {0x08, 0x00, 0x01, 0x00};
constexpr unsigned char Group2Length[] = {0x00, 0x02, 0x00, 0x00};
constexpr unsigned char Group2LengthLe[] = {0x02, 0x00, 0x00, 0x00};
constexpr unsigned char ImageTypeLe[] = {0x08, 0x00, 0x08, 0x00};
constexpr unsigned char CharacterSetLe[] = {0x08, 0x00, 0x05, 0x00};
constexpr unsigned char SuiteXmlRoot[] = "<vantel type=\"";

// The XML row's length only sets how much of a file is probed.
constexpr uint32_t XmlProbeLength = 256;

template <std::size_t N>
constexpr DataAdapterSignature Row(uint32_t offset, const unsigned char (&bytes)[N],
                                   SignatureMatchMode::Enum mode, DataAdapterType::Enum type) {
    return DataAdapterSignature{offset, static_cast<uint32_t>(N), bytes, mode, type};
}

constexpr DataAdapterSignature Signatures[] = {
    Row(128, DicomDirHeader, SignatureMatchMode::Masked, DataAdapterType::EtiamDir),
    Row(128, Dicm, SignatureMatchMode::Exact, DataAdapterType::EtiamFile),
    Row(0, JpegLs, SignatureMatchMode::Exact, DataAdapterType::Jpeg),
    Row(0, Jpeg, SignatureMatchMode::Exact, DataAdapterType::Jpeg),
    Row(0, J2kCodestream, SignatureMatchMode::Exact, DataAdapterType::Jpeg),
    Row(0, Jp2Box, SignatureMatchMode::Exact, DataAdapterType::Jpeg),
    Row(0, TiffIntel, SignatureMatchMode::Exact, DataAdapterType::Tiff),
    Row(0, TiffMotorola, SignatureMatchMode::Exact, DataAdapterType::Tiff),
    Row(0, Group8Length, SignatureMatchMode::Exact, DataAdapterType::EtiamFile),
    Row(0, Group8LengthLe, SignatureMatchMode::Exact, DataAdapterType::EtiamFile),
    Row(0, Group8First, SignatureMatchMode::Exact, DataAdapterType::EtiamFile),
    Row(0, Group8FirstLe, SignatureMatchMode::Exact, DataAdapterType::EtiamFile),
    Row(0, Group2Length, SignatureMatchMode::Exact, DataAdapterType::EtiamFile),
    Row(0, Group2LengthLe, SignatureMatchMode::Exact, DataAdapterType::EtiamFile),
    Row(0, ImageTypeLe, SignatureMatchMode::Exact, DataAdapterType::EtiamFile),
    Row(0, CharacterSetLe, SignatureMatchMode::Exact, DataAdapterType::EtiamFile),
    DataAdapterSignature{0, XmlProbeLength, SuiteXmlRoot, SignatureMatchMode::XmlDocument,
                         DataAdapterType::OtherXml},
};

constexpr std::size_t SignatureCount = sizeof Signatures / sizeof Signatures[0];
static_assert(SignatureCount == 17, "the table has 17 rows");

// The length of the search pattern of the XML row: its text without the terminating zero.
constexpr std::size_t SuiteXmlRootLength = sizeof SuiteXmlRoot - 1;

DataAdapterType::Enum XmlDocumentType(const std::string& name) {
    const std::string lower = ToLower(name);
    if (lower == "dicomstore" || lower == "filecopy") {
        return DataAdapterType::TransferSimpleXml;
    }
    if (lower == "dicomservers") {
        return DataAdapterType::DicomServerXml;
    }
    if (lower == "filerepositories") {
        return DataAdapterType::FileRepositoryXml;
    }
    return DataAdapterType::OtherXml;
}

bool Matches(const DataAdapterSignature& signature, const unsigned char* bytes, std::size_t count,
             DataAdapterType::Enum& type) {
    if (signature.offset >= count) {
        return false;
    }
    const unsigned char* at = bytes + signature.offset;
    if (signature.mode == SignatureMatchMode::XmlDocument) {
        const std::string pattern(reinterpret_cast<const char*>(signature.pattern), SuiteXmlRootLength);
        type = GetXmlDocumentAdapterType(pattern, at, count - signature.offset);
        return type != DataAdapterType::None;
    }
    if (static_cast<std::size_t>(signature.offset) + signature.length > count) {
        return false;
    }
    const bool equal = signature.mode == SignatureMatchMode::Masked
                           ? MatchMaskedPattern(signature.pattern, at, signature.length) == 0
                           : std::memcmp(signature.pattern, at, signature.length) == 0;
    if (equal) {
        type = signature.type;
    }
    return equal;
}

} // namespace

const DataAdapterSignature* GetDataAdapterSignatures(std::size_t& count) {
    count = SignatureCount;
    return Signatures;
}

uint32_t GetSignatureProbeLength() {
    static const uint32_t length = [] {
        uint32_t longest = 0;
        for (const DataAdapterSignature& signature : Signatures) {
            longest = std::max(longest, signature.offset + signature.length);
        }
        return longest;
    }();
    return length;
}

int32_t MatchMaskedPattern(const unsigned char* pattern, const unsigned char* data, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        if (pattern[i] != 0 && pattern[i] != data[i]) {
            return 1;
        }
    }
    return 0;
}

DataAdapterType::Enum MatchFileSignature(const unsigned char* bytes, std::size_t count) {
    if (bytes == nullptr) {
        return DataAdapterType::None;
    }
    count = std::min<std::size_t>(count, GetSignatureProbeLength());
    for (const DataAdapterSignature& signature : Signatures) {
        DataAdapterType::Enum type = DataAdapterType::None;
        if (Matches(signature, bytes, count, type)) {
            return type;
        }
    }
    return DataAdapterType::None;
}

DataAdapterType::Enum GetXmlDocumentAdapterType(const std::string& pattern, const unsigned char* text,
                                                std::size_t count) {
    if (text == nullptr || pattern.empty()) {
        return DataAdapterType::None;
    }
    const void* zero = std::memchr(text, 0, count);
    const std::size_t length =
        zero != nullptr ? static_cast<std::size_t>(static_cast<const unsigned char*>(zero) - text) : count;
    const std::string content(reinterpret_cast<const char*>(text), length);
    const std::size_t found = content.find(pattern);
    if (found == std::string::npos) {
        return DataAdapterType::None;
    }
    const std::size_t nameStart = found + pattern.size();
    const std::size_t quote = content.find('"', nameStart);
    if (quote == std::string::npos) {
        return DataAdapterType::OtherXml;
    }
    return XmlDocumentType(content.substr(nameStart, quote - nameStart));
}

} // namespace Orvane::DataModule::DataAdapterModule
