#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "DataSet/DataAdapterType.h"

namespace Orvane::DataModule::DataAdapterModule {

// How a row of the file signature table compares its pattern with a file's first bytes.
namespace SignatureMatchMode {

enum Enum : int32_t {
    Exact = 0,
    Masked = 1,      // a zero byte of the pattern matches any byte
    XmlDocument = 2, // the pattern is searched anywhere; the document type that follows decides
};

} // namespace SignatureMatchMode

// One row of the table by which a file is mapped to the adapter type that reads it: a pattern
// at an offset into the file's first bytes (its probe).
struct DataAdapterSignature {
    uint32_t offset;
    uint32_t length;
    const unsigned char* pattern;
    SignatureMatchMode::Enum mode;
    DataAdapterType::Enum type;
};

// The table in the order it is tried: DICOMDIR (Part 10 header followed by the meta elements of
// a directory), other Part 10 files, JPEG-LS, JPEG, JPEG 2000 code stream, JP2, TIFF of both byte
// orders, DICOM data sets without preamble, and the suite's XML documents.
const DataAdapterSignature* GetDataAdapterSignatures(std::size_t& count);

// How many leading bytes of a file the table needs: the largest offset plus length (256).
uint32_t GetSignatureProbeLength();

// 0 when every non-zero pattern byte among the first `count` equals its data byte; 1 at the first
// that differs.
int32_t MatchMaskedPattern(const unsigned char* pattern, const unsigned char* data, uint32_t count);

// The type of the first row of the table that matches the probe (a file's first bytes), or -1.
// Only the first GetSignatureProbeLength bytes count, however many are given, so that the answer
// does not depend on how much of the file the caller read.
DataAdapterType::Enum MatchFileSignature(const unsigned char* bytes, std::size_t count);

// For the suite's XML documents: finds the pattern in the text (up to its first zero byte, at
// most `count` bytes) and maps the document type name after it, up to the next double quote and
// without regard to letter case: "DicomStore" and "FileCopy" give 9, "DicomServers" 10,
// "FileRepositories" 11, any other name, or a name without its closing quote, 15. -1 when the
// pattern is not there.
DataAdapterType::Enum GetXmlDocumentAdapterType(const std::string& pattern, const unsigned char* text,
                                                std::size_t count);

} // namespace Orvane::DataModule::DataAdapterModule
