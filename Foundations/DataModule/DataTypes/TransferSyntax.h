#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"
#include "DataTypes/DataTypeDefault.h"

namespace Orvane::DataModule {

// The transfer syntaxes the system knows: one row table, indexed by the value.
namespace TransferSyntax {

enum Enum : int32_t {
    Unknown = 0,
    ImplicitVRLittleEndian,
    ExplicitVRLittleEndian,
    DeflatedExplicitVRLittleEndian,
    ExplicitVRBigEndian,
    JPEGBaseline_Process1,
    JPEGExtended_Process2_4,
    JPEGExtended_Process3_5,
    JPEGSpectralSelectionNonHierarchical_Process6_8,
    JPEGSpectralSelectionNonHierarchical_Process7_9,
    JPEGFullProgressionNonHierarchical_Process10_12,
    JPEGFullProgressionNonHierarchical_Process11_13,
    JPEGLosslessNonHierarchical_Process14,
    JPEGLosslessNonHierarchical_Process15,
    JPEGExtendedHierarchical_Process16_18,
    JPEGExtendedHierarchical_Process17_19,
    JPEGSpectralSelectionHierarchical_Process20_22,
    JPEGSpectralSelectionHierarchical_Process21_23,
    JPEGFullProgressionHierarchical_Process24_26,
    JPEGFullProgressionHierarchical_Process25_27,
    JPEGLosslessHierarchical_Process28,
    JPEGLosslessHierarchical_Process29,
    JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14,
    JPEGLSLosslessImageCompression,
    JPEGLSLossyNearLosslessImageCompression,
    JPEG2000ImageCompressionLosslessOnly,
    JPEG2000ImageCompression,
    MPEG2MainProfileMainLevel,
    RLELossless,
    Tiff,
};

constexpr int32_t RowCount = 30;

// One row. The UID of the private TIFF syntax lies under the organisation root, so its row has
// only the part after the root (uidUnderRoot) and Uid() puts the root in front.
struct Entry {
    const char* name;
    const char* uid;
    const char* description;
    // Data set or pixel data compressed (deflated, JPEG, JPEG-LS, JPEG 2000, MPEG2, RLE, TIFF). The
    // writer also reads it as "encapsulated" to choose explicit little-endian for the data set.
    bool compressed;
    // Retired syntaxes, Unknown and the private TIFF syntax.
    bool retired;
    const char* uidUnderRoot;

    std::string Uid() const;
};

// The row of a value 0..29, null otherwise.
const Entry* FindEntry(Enum value);
// Value in 0..29.
bool IsValid(Enum value);
// Valid and not Unknown.
bool IsKnown(Enum value);
// The row of a value 0..29; row 0 (Unknown) for anything else.
const Entry& GetEntry(Enum value);

// The row's UID for a known value, else the kept (fallback) text.
std::string ToCode(const Enum& value, const std::string& kept);
// The row's description; row 0's outside the table.
std::string ToName(const Enum& value);
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplay(const Enum& value, const std::string& kept);
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact, case-sensitive and untrimmed; the empty text and unlisted UIDs give Unknown.
Enum FromCode(const std::string& uid);
// The compressed flag of the row (row 0's, false, outside the table). IsEncapsulated is the same
// flag under the name the file writer uses.
bool IsCompressed(const Enum& value);
bool IsEncapsulated(const Enum& value);
bool IsImplicitVRLittleEndian(const Enum& value);

} // namespace TransferSyntax

template <> struct DataTypeDefault<TransferSyntax::Enum> {
    static TransferSyntax::Enum Value() { return TransferSyntax::ImplicitVRLittleEndian; }
};

template <> struct CodeTable<TransferSyntax::Enum> {
    static std::string ToCode(TransferSyntax::Enum v, const std::string& kept) {
        return TransferSyntax::ToCode(v, kept);
    }
    static std::string ToDisplayString(TransferSyntax::Enum v, const std::string& kept) {
        return TransferSyntax::ToDisplayString(v, kept);
    }
    static TransferSyntax::Enum FromCode(const std::string& text) { return TransferSyntax::FromCode(text); }
};

} // namespace Orvane::DataModule
