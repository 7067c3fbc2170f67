/*
 * Looks up DICOM transfer syntaxes by enum value or by UID, with kRows as the common source.
 * Functions that take a value use it as the row index, so the rows must stay in enum order.
 * FromCode goes the other way through a map of the fixed UIDs, then tries the TIFF syntax, whose
 * UID is put together from the configured organisation root. That root has to be set before TIFF
 * is converted in either direction, while the other rows do not depend on it.
 */
#include "DataTypes/TransferSyntax.h"

#include <map>

#include "DataTypes/TableBuildCount.h"
#include "DataTypes/UIDRoot.h"

namespace Orvane::DataModule::TransferSyntax {

namespace {

// name, UID, description, compressed, retired, UID under the organisation root
const Entry kRows[RowCount] = {
    {"Unknown", "", "Unknown Transfer Syntax", false, true, nullptr},
    {"ImplicitVRLittleEndian", "1.2.840.10008.1.2",
     "Implicit VR Little Endian: Default Transfer Syntax for DICOM", false, false, nullptr},
    {"ExplicitVRLittleEndian", "1.2.840.10008.1.2.1", "Explicit VR Little Endian", false, false, nullptr},
    {"DeflatedExplicitVRLittleEndian", "1.2.840.10008.1.2.1.99", "Deflated Explicit VR Little Endian", true,
     false, nullptr},
    {"ExplicitVRBigEndian", "1.2.840.10008.1.2.2", "Explicit VR Big Endian", false, false, nullptr},
    {"JPEGBaseline_Process1", "1.2.840.10008.1.2.4.50",
     "JPEG Baseline (Process 1): Default Transfer Syntax for Lossy JPEG 8 Bit Image Compression", true, false,
     nullptr},
    {"JPEGExtended_Process2_4", "1.2.840.10008.1.2.4.51",
     "JPEG Extended (Process 2 & 4): Default Transfer Syntax for Lossy JPEG 12 Bit Image Compression "
     "(Process 4 "
     "only)",
     true, false, nullptr},
    {"JPEGExtended_Process3_5", "1.2.840.10008.1.2.4.52", "JPEG Extended (Process 3 & 5) (Retired)", true,
     true, nullptr},
    {"JPEGSpectralSelectionNonHierarchical_Process6_8", "1.2.840.10008.1.2.4.53",
     "JPEG Spectral Selection, Non-Hierarchical (Process 6 & 8) (Retired)", true, true, nullptr},
    {"JPEGSpectralSelectionNonHierarchical_Process7_9", "1.2.840.10008.1.2.4.54",
     "JPEG Spectral Selection, Non-Hierarchical (Process 7 & 9) (Retired)", true, true, nullptr},
    {"JPEGFullProgressionNonHierarchical_Process10_12", "1.2.840.10008.1.2.4.55",
     "JPEG Full Progression, Non-Hierarchical (Process 10 & 12) (Retired)", true, true, nullptr},
    {"JPEGFullProgressionNonHierarchical_Process11_13", "1.2.840.10008.1.2.4.56",
     "JPEG Full Progression, Non-Hierarchical (Process 11 & 13) (Retired)", true, true, nullptr},
    {"JPEGLosslessNonHierarchical_Process14", "1.2.840.10008.1.2.4.57",
     "JPEG Lossless, Non-Hierarchical (Process 14)", true, false, nullptr},
    {"JPEGLosslessNonHierarchical_Process15", "1.2.840.10008.1.2.4.58",
     "JPEG Lossless, Non-Hierarchical (Process 15) (Retired)", true, true, nullptr},
    {"JPEGExtendedHierarchical_Process16_18", "1.2.840.10008.1.2.4.59",
     "JPEG Extended, Hierarchical (Process 16 & 18) (Retired)", true, true, nullptr},
    {"JPEGExtendedHierarchical_Process17_19", "1.2.840.10008.1.2.4.60",
     "JPEG Extended, Hierarchical (Process 17 & 19) (Retired)", true, true, nullptr},
    {"JPEGSpectralSelectionHierarchical_Process20_22", "1.2.840.10008.1.2.4.61",
     "JPEG Spectral Selection, Hierarchical (Process 20 & 22) (Retired)", true, true, nullptr},
    {"JPEGSpectralSelectionHierarchical_Process21_23", "1.2.840.10008.1.2.4.62",
     "JPEG Spectral Selection, Hierarchical (Process 21 & 23) (Retired)", true, true, nullptr},
    {"JPEGFullProgressionHierarchical_Process24_26", "1.2.840.10008.1.2.4.63",
     "JPEG Full Progression, Hierarchical (Process 24 & 26) (Retired)", true, true, nullptr},
    {"JPEGFullProgressionHierarchical_Process25_27", "1.2.840.10008.1.2.4.64",
     "JPEG Full Progression, Hierarchical (Process 25 & 27) (Retired)", true, true, nullptr},
    {"JPEGLosslessHierarchical_Process28", "1.2.840.10008.1.2.4.65",
     "JPEG Lossless, Hierarchical (Process 28) (Retired)", true, true, nullptr},
    {"JPEGLosslessHierarchical_Process29", "1.2.840.10008.1.2.4.66",
     "JPEG Lossless, Hierarchical (Process 29) (Retired)", true, true, nullptr},
    {"JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14", "1.2.840.10008.1.2.4.70",
     "JPEG Lossless, Non-Hierarchical, First-Order Prediction (Process 14[Selection Value 1]): Default "
     "Transfer Syntax "
     "for Lossless JPEG Image Compression",
     true, false, nullptr},
    {"JPEGLSLosslessImageCompression", "1.2.840.10008.1.2.4.80", "JPEG-LS Lossless Image Compression", true,
     false, nullptr},
    {"JPEGLSLossyNearLosslessImageCompression", "1.2.840.10008.1.2.4.81",
     "JPEG-LS Lossy (Near-Lossless) Image Compression", true, false, nullptr},
    {"JPEG2000ImageCompressionLosslessOnly", "1.2.840.10008.1.2.4.90",
     "JPEG 2000 Image Compression (Lossless Only)", true, false, nullptr},
    {"JPEG2000ImageCompression", "1.2.840.10008.1.2.4.91", "JPEG 2000 Image Compression", true, false,
     nullptr},
    {"MPEG2MainProfileMainLevel", "1.2.840.10008.1.2.4.100", "MPEG2 Main Profile @ Main Level", true, false,
     nullptr},
    {"RLELossless", "1.2.840.10008.1.2.5", "RLE Lossless", true, false, nullptr},
    {"Tiff", nullptr, "Tiff", true, true, ".100.1"},
};

bool IsRow(int32_t value) {
    return value >= 0 && value < RowCount;
}

// The fixed UIDs by text, built once; concurrent first callers wait for it. The TIFF row is
// compared on each lookup because its root is configured at start-up.
const std::map<std::string, Enum>& FixedUids() {
    static const std::map<std::string, Enum> uids = [] {
        // Recorded inside the initialiser so that it counts builds, not lookups: later calls of
        // FixedUids skip this block and leave the count alone.
        TableBuildCount::Record(TableBuildCount::TransferSyntaxMap);
        std::map<std::string, Enum> map;
        for (int32_t value = 0; value < RowCount; ++value) {
            // The TIFF row has a null UID and must be skipped, as a std::string key cannot be made
            // from a null pointer. The Unknown row has an empty UID, not a null one, so it is
            // stored and an empty text finds Unknown.
            if (kRows[value].uid) {
                map.emplace(kRows[value].uid, static_cast<Enum>(value));
            }
        }
        return map;
    }();
    return uids;
}

} // namespace

std::string Entry::Uid() const {
    // A row needs either a fixed UID or a suffix under the root; with both null, the addition
    // would read a null pointer. The root is fetched on each call, so the result follows the
    // configured value: for TIFF it is the root followed by ".100.1".
    return uid ? std::string(uid) : UIDRoot::Get() + uidUnderRoot;
}

// Gives null outside the table, so the caller can tell a bad value from Unknown; GetEntry hides
// that difference by returning the Unknown row.
const Entry* FindEntry(Enum value) {
    return IsRow(value) ? &kRows[value] : nullptr;
}

// Unknown counts as valid here because it has a row; IsKnown is the test that leaves it out.
bool IsValid(Enum value) {
    return IsRow(value);
}

bool IsKnown(Enum value) {
    return IsRow(value) && value != Unknown;
}

const Entry& GetEntry(Enum value) {
    return kRows[IsRow(value) ? value : Unknown];
}

std::string ToCode(const Enum& value, const std::string& kept) {
    // Unknown and values outside the table give the kept text, so a UID that FromCode did not
    // recognise is not lost when it is written back.
    return IsKnown(value) ? kRows[value].Uid() : kept;
}

std::string ToName(const Enum& value) {
    return GetEntry(value).description;
}

std::string ToDescription(const Enum& value) {
    return ToName(value);
}

std::string ToDisplay(const Enum& value, const std::string& kept) {
    // The UID is the kept one when the syntax is not known, while the name comes from row 0: a
    // kept "1.2.3" gives "'1.2.3' (Unknown Transfer Syntax)".
    return "'" + ToCode(value, kept) + "' (" + ToName(value) + ")";
}

std::string ToDisplayString(const Enum& value, const std::string& kept) {
    return ToDisplay(value, kept);
}

Enum FromCode(const std::string& uid) {
    const auto& uids = FixedUids();
    // The comparison is exact, with no trimming: "1.2.840.10008.1.2" finds ImplicitVRLittleEndian
    // and not the longer UIDs that begin with it.
    const auto found = uids.find(uid);
    if (found != uids.end()) {
        return found->second;
    }
    // Reached only when no fixed UID matched, so a fixed UID takes precedence over the TIFF one.
    // The text is built anew here and never cached, which keeps it in step with the root.
    return uid == kRows[Tiff].Uid() ? Tiff : Unknown;
}

bool IsCompressed(const Enum& value) {
    // Values outside the table read row 0 and so count as not compressed, the same answer as for
    // Unknown; a caller that must tell these from a known uncompressed syntax has to ask IsKnown
    // first.
    return GetEntry(value).compressed;
}

bool IsEncapsulated(const Enum& value) {
    return IsCompressed(value);
}

bool IsImplicitVRLittleEndian(const Enum& value) {
    return value == ImplicitVRLittleEndian;
}

} // namespace Orvane::DataModule::TransferSyntax
