// Each coded table against the cases where tables differ: unknown and unlisted texts, case,
// blanks, values outside the table, and what is written back and shown.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "DataTypes/AlgorithmId.h"
#include "DataTypes/CodedNumberDataType.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/ContentQualification.h"
#include "DataTypes/DentalArchShape.h"
#include "DataTypes/DentalArchType.h"
#include "DataTypes/DetectorActiveShape.h"
#include "DataTypes/DirectoryRecordType.h"
#include "DataTypes/EquipmentCoordinateSystemIdentification.h"
#include "DataTypes/ImageLayerPosition.h"
#include "DataTypes/MappedCodeTable.h"
#include "DataTypes/MediaApplicationProfile.h"
#include "DataTypes/ModalityLUTType.h"
#include "DataTypes/PanoramicAcquisitionMode.h"
#include "DataTypes/PanoramicImageType.h"
#include "DataTypes/PixelIntensityRelationship.h"
#include "DataTypes/PixelIntensityRelationshipSign.h"
#include "DataTypes/PixelPresentation.h"
#include "DataTypes/PixelSpacingCalibrationType.h"
#include "DataTypes/PositionerType.h"
#include "DataTypes/PregnancyStatus.h"
#include "DataTypes/PresentationIntentType.h"
#include "DataTypes/PresentationLUTShape.h"
#include "DataTypes/ProcedureStepStatus.h"
#include "DataTypes/ProcessingStepId.h"
#include "DataTypes/Sex.h"
#include "DataTypes/ToothNumber.h"
#include "DataTypes/TransferStatus.h"
#include "DataTypes/VOILUTFunction.h"
#include "DataTypes/VantelImageClassification.h"
#include "DataTypes/ViewPosition.h"

using namespace Orvane::DataModule;

namespace {

// Read: a typed value reads `text` (or `number`) and must hold `value`, write `code` and show
// `display`. Write: the table turns `value` with the kept `text` (or `number`) into `code` and
// `display`. Rows are plain constants: they cost the compiler next to nothing.
enum class Way { Read, Write };
// The pointers refer to string literals, so a row can be constexpr and copied freely. Rows of text
// tables leave `number` at -1, where it goes unread.
struct Row {
    Way way;
    const char* text;
    int value;
    const char* code;
    const char* display;
    int number = -1;
};
// Called by the TableRow printer below; the number is printed for text rows too, where it shows as
// #-1.
std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << (row.way == Way::Read ? "read '" : "write ") << row.text << "' " << row.value << " #"
               << row.number;
}
// A text to be read, followed by the value, code and display text expected from it.
constexpr Row R(const char* text, int value, const char* code, const char* display) {
    return {Way::Read, text, value, code, display};
}
// The kept text comes second in the call but is stored in `text`, so write rows need no field of
// their own. W(2, "X", "F", ...) says that value 2 ignores the kept X and writes F.
constexpr Row W(int value, const char* kept, const char* code, const char* display) {
    return {Way::Write, kept, value, code, display};
}
// `text` is an empty string and not null, because the printer streams it.
constexpr Row RN(int number, int value, const char* code, const char* display) {
    return {Way::Read, "", value, code, display, number};
}
// As in W, but the kept number goes into `number`.
constexpr Row WN(int value, int kept, const char* code, const char* display) {
    return {Way::Write, "", value, code, display, kept};
}

// What a typed value or a table gave for a row. The checks are made once, outside the per-table
// templates, which only gather these.
struct Seen {
    // Held as an int so that the values of all the enums fit one type.
    int value;
    bool null;
    bool modified; // reads of coded strings only
    std::string code;
    std::string display;
};

void Compare(const Row& row, const Seen& seen, bool checksModified) {
    // A write row starts from the value, so comparing it would compare the row with itself; code
    // and display are left to check.
    if (row.way == Way::Read) {
        EXPECT_EQ(seen.value, row.value);
        EXPECT_FALSE(seen.null);
        if (checksModified) {
            EXPECT_TRUE(seen.modified);
        }
    }
    EXPECT_EQ(seen.code, row.code);
    EXPECT_EQ(seen.display, row.display);
}

// The part that depends on the enum ends at the call to Compare. Read rows go through the typed
// value, write rows straight to the CodeTable functions, so both ways in are covered.
template <typename E> void CheckString(const Row& row) {
    if (row.way == Way::Read) {
        CodedStringDataType<E> attribute;
        // Set before reading, so that Compare can tell whether FromString leaves the mark
        // standing.
        attribute.SetModified(true);
        attribute.FromString(row.text);
        Compare(row,
                {static_cast<int>(attribute.GetValue()), attribute.IsNull(), attribute.IsModified(),
                 attribute.ToString(), attribute.ToDisplayString()},
                true);
    } else {
        // Value and flags are fillers here: Compare does not look at them for a write row.
        Compare(row,
                {row.value, false, false, CodeTable<E>::ToCode(static_cast<E>(row.value), row.text),
                 CodeTable<E>::ToDisplayString(static_cast<E>(row.value), row.text)},
                true);
    }
}

// The counterpart for tables whose codes are numbers: it reads with FromNumber and passes a kept
// int when writing. The modified mark is not checked.
template <typename E> void CheckNumber(const Row& row) {
    if (row.way == Way::Read) {
        CodedNumberDataType<E> attribute;
        attribute.FromNumber(row.number);
        Compare(row,
                {static_cast<int>(attribute.GetValue()), attribute.IsNull(), false, attribute.ToString(),
                 attribute.ToDisplayString()},
                false);
    } else {
        Compare(row,
                {row.value, false, false, CodeTable<E>::ToCode(static_cast<E>(row.value), row.number),
                 CodeTable<E>::ToDisplayString(static_cast<E>(row.value), row.number)},
                false);
    }
}

// One row of one table, with the table's check. Every table's rows go into one list, run as one
// parameterised test: a test class of its own for each table would cost the compiler far more than
// the rows themselves.
struct TableRow {
    // Name given to the macro; it becomes the first part of the test's name.
    const char* table;
    // Position within its own table, starting from 0 for each, which keeps the test names apart.
    int index;
    // An instance of CheckString or CheckNumber for the table's enum. The pointer hides the enum
    // type, so rows of different tables fit in one vector.
    void (*check)(const Row&);
    Row row;
};
std::ostream& operator<<(std::ostream& out, const TableRow& row) {
    return out << row.table << " " << row.row;
}

std::vector<TableRow>& AllRows() {
    // A local static is built on the first call, so it is ready whenever the initialisers of the
    // tables below run. A plain global would have to be defined above them all.
    static std::vector<TableRow> rows;
    return rows;
}

// The check is a template argument and N is deduced from the array, so a table can grow without a
// count to keep in step.
template <void (*Check)(const Row&), size_t N> bool AddRows(const char* table, const Row (&rows)[N]) {
    for (size_t i = 0; i < N; ++i)
        AllRows().push_back({table, static_cast<int>(i), Check, rows[i]});
    // The result carries no news; returning something lets a namespace-scope constant call this
    // function during static initialisation.
    return true;
}

} // namespace

// Defines the constant rows of a table and a bool whose initialiser adds them to AllRows. The rows
// arrive as variadic arguments because the commas between them would otherwise split them into
// separate parameters. The table name is pasted into both identifiers and ends up in the test
// names, so it has to be unique and a plain identifier. The closing semicolon comes from the
// caller.
#define CODED_TABLE_TEST(Table, Check, Enum, ...)                                                            \
    constexpr Row Table##Rows[] = {__VA_ARGS__};                                                             \
    const bool Table##Added = AddRows<&Check<Enum>>(#Table, Table##Rows)

CODED_TABLE_TEST(SexCodes, CheckString, Sex::Enum, R("F", 2, "F", "'F' (Female)"),
                 R("m", 0, "m", "'m' (Unknown)"), R("??", 0, "??", "'?\?' (Unknown)"),
                 W(2, "X", "F", "'F' (Female)"), W(4, "K", "K", "'K' (Unknown)"));

// The empty text is a code in its own right: it reads as 4, and 4 writes it again even when K was
// kept. An empty result therefore does not mean that the lookup failed.
CODED_TABLE_TEST(MediaApplicationProfileCodes, CheckString, MediaApplicationProfile::Enum,
                 R("", 4, "", "'' (No Specific Application Profile)"), R("??", 0, "??", "'?\?' (Unknown)"),
                 R("STD-DEN-CD", 3, "STD-DEN-CD", "'STD-DEN-CD' (Dental Radiograph Interchange)"),
                 W(4, "K", "", "'' (No Specific Application Profile)"), W(9, "K", "K", "'K' (Unknown)"));

// Trailing blanks are not trimmed, so "COLUMN " is unknown and is written back with its blank.
CODED_TABLE_TEST(PositionerTypeCodes, CheckString, PositionerType::Enum,
                 R("COLUMN ", 0, "COLUMN ", "'COLUMN ' (Unknown)"), R("NONE", 7, "NONE", "'NONE' (None)"),
                 W(8, "K", "K", "'K' (Unknown)"));

// Values past the end behave differently from unlisted texts here: 3 writes an empty code and
// drops the kept K, while an unlisted text read as 0 is written back as it came.
CODED_TABLE_TEST(VOILUTFunctionCodes, CheckString, VOILUTFunction::Enum,
                 R("SIGMOID", 2, "SIGMOID", "'SIGMOID' (Sigmoid Function)"),
                 R("linear", 0, "linear", "'linear' (Unknown Function)"),
                 R("LINEAR ", 0, "LINEAR ", "'LINEAR ' (Unknown Function)"),
                 R("LINEAR_EXACT", 0, "LINEAR_EXACT", "'LINEAR_EXACT' (Unknown Function)"),
                 W(3, "K", "", "'' (Unknown Function)"));

// UN is what values outside the table write, whatever text was kept; 0 writes the kept text
// instead. Reading UN gives 0, so such a value comes back as unknown.
CODED_TABLE_TEST(ModalityLUTTypeCodes, CheckString, ModalityLUTType::Enum,
                 R("HU", 2, "HU", "'HU' (Hounsfield Units)"), R("hu", 0, "hu", "'hu' (Unknown Identifier)"),
                 R("UN", 0, "UN", "'UN' (Unknown Identifier)"), W(4, "K", "UN", "'UN' (Unknown Identifier)"),
                 W(-1, "K", "UN", "'UN' (Unknown Identifier)"), W(0, "K", "K", "'K' (Unknown Identifier)"));

// Valid ids lie in two separate ranges, one from the 10000s and one from the 20000s. The last four
// rows probe around them: 10000, 10024, 19999 and 20079 are all invalid, whereas 20078 is still
// listed. Descriptions are compared letter by letter, including the blank that ends "CR Panoramic
// best ".
CODED_TABLE_TEST(AlgorithmIdCodes, CheckString, AlgorithmId::Enum,
                 R("GAUSSIAN_200", 10005, "GAUSSIAN_200", "'GAUSSIAN_200' (Gaussian 200)"),
                 R("PANOV7ECLIPSE", 20078, "PANOV7ECLIPSE", "'PANOV7ECLIPSE' (Pano-V7 Eclipse)"),
                 R("SENSA9DEJGAMMA", 20075, "SENSA9DEJGAMMA", "'SENSA9DEJGAMMA' (Sensa9 dej gamma LUT)"),
                 R("gaussian_200", 0, "gaussian_200", "'gaussian_200' (Invalid AlgorithmId)"),
                 R("BLUR", 0, "BLUR", "'BLUR' (Invalid AlgorithmId)"),
                 R("??", 0, "??", "'?\?' (Invalid AlgorithmId)"),
                 W(20026, "K", "CRPANOBEST", "'CRPANOBEST' (CR Panoramic best )"),
                 W(20016, "K", "PANOLINEAR", "'PANOLINEAR' (Pano linear lUT)"),
                 W(10019, "K", "HUE", "'HUE' (Hue)"), W(20044, "K", "DXFILTER", "'DXFILTER' (DX Filter)"),
                 W(10000, "K", "K", "'K' (Invalid AlgorithmId)"),
                 W(10024, "K", "K", "'K' (Invalid AlgorithmId)"),
                 W(19999, "K", "K", "'K' (Invalid AlgorithmId)"),
                 W(20079, "K", "K", "'K' (Invalid AlgorithmId)"));

// 0 is a real step here, so unknown is -1. Code that treats 0 as unknown, as fits many of the
// other tables, would lose the pre-processing step.
CODED_TABLE_TEST(ProcessingStepIdCodes, CheckString, ProcessingStepId::Enum,
                 R("PREPROCESSING", 0, "PREPROCESSING", "'PREPROCESSING' (Pre-processing step)"),
                 R("LOGOOVERLAY", 7, "LOGOOVERLAY", "'LOGOOVERLAY' (Logo addition in overlay step)"),
                 R("preprocessing", -1, "preprocessing", "'preprocessing' (Invalid ProcessingStepId)"),
                 R("", -1, "", "'' (Invalid ProcessingStepId)"),
                 W(8, "K", "K", "'K' (Invalid ProcessingStepId)"),
                 W(-1, "", "", "'' (Invalid ProcessingStepId)"));

// Two spellings lead to one value, and the long one is written: XS comes back as EXTRA_SMALL. XL
// is not listed even though XS is. A value outside the table has an empty description, unlike 0,
// which says Unknown.
CODED_TABLE_TEST(DentalArchTypeCodes, CheckString, DentalArchType::Enum,
                 R("XS", 1, "EXTRA_SMALL", "'EXTRA_SMALL' (Extra-small Dental Arch)"),
                 R("EXTRA_SMALL", 1, "EXTRA_SMALL", "'EXTRA_SMALL' (Extra-small Dental Arch)"),
                 R("xs", 0, "xs", "'xs' (Unknown)"), R("Small", 0, "Small", "'Small' (Unknown)"),
                 R("SMALL ", 0, "SMALL ", "'SMALL ' (Unknown)"), R("", 0, "", "'' (Unknown)"),
                 R("??", 0, "??", "'?\?' (Unknown)"), R("XL", 0, "XL", "'XL' (Unknown)"),
                 W(3, "K", "MEDIUM", "'MEDIUM' (Medium Dental Arch)"), W(6, "K", "K", "'K' ()"),
                 W(-1, "K", "K", "'K' ()"));

// The short code U is replaced by the full word on writing, while L means nothing in this table.
CODED_TABLE_TEST(DentalArchShapeCodes, CheckString, DentalArchShape::Enum,
                 R("U", 3, "UPSILOID", "'UPSILOID' (Upsiloid Dental Arch)"), R("L", 0, "L", "'L' (Unknown)"),
                 W(3, "K", "UPSILOID", "'UPSILOID' (Upsiloid Dental Arch)"));

// The same letter L is a valid short code here. For values outside the table the kept text is used
// even when it is empty, as with 9.
CODED_TABLE_TEST(ImageLayerPositionCodes, CheckString, ImageLayerPosition::Enum,
                 R("L", 1, "LINGUAL", "'LINGUAL' (Lingual Image Layer)"),
                 R("VESTIBULAR", 3, "VESTIBULAR", "'VESTIBULAR' (Vestibular Image Layer)"),
                 R("lingual", 0, "lingual", "'lingual' (Unknown)"),
                 R("AXIAL ", 0, "AXIAL ", "'AXIAL ' (Unknown)"),
                 W(1, "K", "LINGUAL", "'LINGUAL' (Lingual Image Layer)"), W(7, "K", "K", "'K' ()"),
                 W(2, "", "AXIAL", "'AXIAL' (Axial Image Layer)"), W(9, "", "", "'' ()"));

// 5 drops the kept text and has no description; 0 keeps the text and is described as Unknown.
CODED_TABLE_TEST(PixelPresentationCodes, CheckString, PixelPresentation::Enum,
                 R("MIXED", 3, "MIXED", "'MIXED' (Mixed)"), W(5, "K", "", "'' ()"),
                 W(0, "K", "K", "'K' (Unknown)"));

// 0 and the out-of-range 9 give the same answer, namely the kept text with Unknown.
CODED_TABLE_TEST(ViewPositionCodes, CheckString, ViewPosition::Enum,
                 R("RLO", 8, "RLO", "'RLO' (Right Lateral Oblique)"), W(9, "K", "K", "'K' (Unknown)"),
                 W(0, "K", "K", "'K' (Unknown)"), W(1, "K", "AP", "'AP' (Anterior//Posterior)"));

// Case matters, so identity is not taken for a listed shape, and its spelling is preserved.
CODED_TABLE_TEST(PresentationLUTShapeCodes, CheckString, PresentationLUTShape::Enum,
                 R("INVERSE", 2, "INVERSE", "'INVERSE' (Inverse Presentation LUT Transformation)"),
                 R("identity", 0, "identity", "'identity' (Unknown)"), W(3, "K", "K", "'K' (Unknown)"));

// The default intent is written as the empty text and must read back from it (not as Unknown).
CODED_TABLE_TEST(PresentationIntentTypeCodes, CheckString, PresentationIntentType::Enum,
                 R("", 1, "", "'' (Default Intent based on SOP Class)"),
                 R("FOR PROCESSING", 3, "FOR PROCESSING", "'FOR PROCESSING' (For Processing Intent)"),
                 R("??", 0, "??", "'?\?' (Unknown Presentation Intent Type)"),
                 W(1, "K", "", "'' (Default Intent based on SOP Class)"),
                 W(0, "K", "K", "'K' (Unknown Presentation Intent Type)"), W(4, "K", "K", "'K' (Unknown)"));

// 3 writes an empty code although K was kept.
CODED_TABLE_TEST(PixelSpacingCalibrationTypeCodes, CheckString, PixelSpacingCalibrationType::Enum,
                 R("FIDUCIAL", 2, "FIDUCIAL", "'FIDUCIAL' (Fiducial)"), W(3, "K", "", "'' (Unknown)"));

// As above, a value past the end loses the kept text, while the unlisted text lin survives.
CODED_TABLE_TEST(PixelIntensityRelationshipCodes, CheckString, PixelIntensityRelationship::Enum,
                 R("LOG", 2, "LOG", "'LOG' (Logarithmical)"), R("lin", 0, "lin", "'lin' (Unknown)"),
                 W(3, "K", "", "'' (Unknown)"));

// Short codes and full names share a value, and the full name is written. Hyphens belong to the
// short forms: TMJ-LA-PA becomes TMJ_LPA. TMJ-L begins like a listed code but is not one, so it
// stays unknown, as does "S " with its blank.
CODED_TABLE_TEST(
    PanoramicImageTypeCodes, CheckString, PanoramicImageType::Enum,
    R("MLRB", 5, "MOLAR", "'MOLAR' (Molar Region)"), R("MOLAR", 5, "MOLAR", "'MOLAR' (Molar Region)"),
    R("TMJ-LA-PA", 12, "TMJ_LPA", "'TMJ_LPA' (Lateral and Posterior/Anterior Temporomandibular Joint)"),
    R("TMJ-PA", 11, "TMJ_PA", "'TMJ_PA' (Posterior/Anterior Temporomandibular Joint)"),
    R("fp", 0, "fp", "'fp' (Unknown)"), R("TMJ-L", 0, "TMJ-L", "'TMJ-L' (Unknown)"),
    R("S ", 0, "S ", "'S ' (Unknown)"), R("S", 9, "SINUS", "'SINUS' (Sinus)"), W(14, "K", "K", "'K' ()"));

// Reading and writing again changes the text, X2 to REGULAR, but not the value.
CODED_TABLE_TEST(PanoramicAcquisitionModeCodes, CheckString, PanoramicAcquisitionMode::Enum,
                 R("X2", 4, "REGULAR", "'REGULAR' (Regular TMJ Mode (x2))"),
                 R("OA", 1, "OPTIMIZED", "'OPTIMIZED' (Optimized Contiguous Surface Angulation)"));

// 2 yields an empty code and an empty description, not the word Unknown.
CODED_TABLE_TEST(EquipmentCoordinateSystemIdentificationCodes, CheckString,
                 EquipmentCoordinateSystemIdentification::Enum,
                 R("isocenter", 0, "isocenter", "'isocenter' (Unknown)"),
                 R("ISOCENTER", 1, "ISOCENTER", "'ISOCENTER' (Iso Center)"), W(2, "K", "", "'' ()"));

// 4 writes the literal word Unknown as its code, so the kept K is lost; 0 writes K.
CODED_TABLE_TEST(DetectorActiveShapeCodes, CheckString, DetectorActiveShape::Enum,
                 R("ROUND", 2, "ROUND", "'ROUND' (Round)"), W(4, "K", "Unknown", "'Unknown' (Unknown)"),
                 W(0, "K", "K", "'K' (Unknown)"));

// A listed value may lack a description: 2 writes RESEARCH with empty parentheses, so an empty
// description does not prove a value invalid.
CODED_TABLE_TEST(ContentQualificationCodes, CheckString, ContentQualification::Enum,
                 R("product", 0, "product", "'product' (Unknown)"), W(2, "K", "RESEARCH", "'RESEARCH' ()"),
                 W(4, "K", "", "'' ()"));

// Case is ignored here, and the table's spelling is written: SUCCESS becomes Success. Blanks
// inside the text still count, so two blanks in "In  progress" do not match. Descriptions are not
// accepted as codes. An unlisted text keeps its own letters.
CODED_TABLE_TEST(TransferStatusCodes, CheckString, TransferStatus::Enum,
                 R("Success", 5, "Success", "'Success' (Done with success)"),
                 R("SUCCESS", 5, "Success", "'Success' (Done with success)"),
                 R("success", 5, "Success", "'Success' (Done with success)"),
                 R("In  progress", 0, "In  progress", "'In  progress' (Unknown)"),
                 R("Done with success", 0, "Done with success", "'Done with success' (Unknown)"),
                 R("UNKNOWN", 0, "UNKNOWN", "'UNKNOWN' (Unknown)"),
                 R("in PROGRESS", 2, "In progress", "'In progress' (In progress)"), W(8, "K", "", "'' ()"));

// In contrast to the transfer states, case matters here, so Scheduled is unknown.
CODED_TABLE_TEST(ProcedureStepStatusCodes, CheckString, ProcedureStepStatus::Enum,
                 R("Scheduled", 0, "Scheduled", "'Scheduled' (Unknown)"),
                 R("ARRIVED", 2, "ARRIVED",
                   "'ARRIVED' (Patient is available for the Scheduled Procedure Step)"),
                 W(5, "K", "K", "'K' (Unknown)"));

// Listed types have empty descriptions in these rows, while the Unknown row has one. 44 is still
// listed; 45 and -1 fall back to Unknown, which writes the kept XYZ.
CODED_TABLE_TEST(DirectoryRecordTypeCodes, CheckString, DirectoryRecordType::Enum,
                 R("PATIENT", 1, "PATIENT", "'PATIENT' ()"), R("MRDR", 44, "MRDR", "'MRDR' ()"),
                 R("PATIENT ", 0, "PATIENT ", "'PATIENT ' (Unknown Directory Record Type)"),
                 R("patient", 0, "patient", "'patient' (Unknown Directory Record Type)"),
                 R("", 0, "", "'' (Unknown Directory Record Type)"),
                 R("??", 0, "??", "'?\?' (Unknown Directory Record Type)"),
                 W(1, "XYZ", "PATIENT", "'PATIENT' ()"),
                 W(0, "XYZ", "XYZ", "'XYZ' (Unknown Directory Record Type)"),
                 W(45, "XYZ", "XYZ", "'XYZ' (Unknown Directory Record Type)"),
                 W(-1, "XYZ", "XYZ", "'XYZ' (Unknown Directory Record Type)"));

// The Unknown row has an empty description, so a failed lookup shows just the quoted text. 53
// gives the same answer as 0.
CODED_TABLE_TEST(ToothNumberCodes, CheckString, ToothNumber::Enum,
                 R("T-54430", 23, "T-54430", "'T-54430' (Mandibular left lateral incisor tooth [SRT])"),
                 R("t-54430", 0, "t-54430", "'t-54430' ()"), R("??", 0, "??", "'?\?' ()"),
                 W(1, "K", "T-54210", "'T-54210' (Maxillary right third molar tooth [SRT])"),
                 W(0, "K", "K", "'K' ()"), W(53, "K", "K", "'K' ()"));

// 0 is a valid class, so unknown is -1. The unlisted 5 is held as the kept number and written
// again; the listed 2 ignores the kept 7.
CODED_TABLE_TEST(VantelImageClassificationCodes, CheckNumber, VantelImageClassification::Enum,
                 RN(5, -1, "5", "'5' (Unknown)"), RN(0, 0, "0", "'0' (Unclassified image)"),
                 WN(-1, 5, "5", "'5' (Unknown)"), WN(2, 7, "2", "'2' (Extra Oral image type)"));

// Codes are written as four hexadecimal digits in lower case: 26 = 1 * 16 + 10 gives 001a. For -1
// the kept number is written, but 5, also described as Unknown, writes itself as 0005 and ignores
// the kept 1.
CODED_TABLE_TEST(PregnancyStatusCodes, CheckNumber, PregnancyStatus::Enum,
                 RN(0, -1, "0000", "'0000' (Unknown)"), RN(26, -1, "001a", "'001a' (Unknown)"),
                 WN(2, 9, "0002", "'0002' (Possibly Pregnant)"), WN(-1, 26, "001a", "'001a' (Unknown)"),
                 WN(5, 1, "0005", "'0005' (Unknown)"));

// -1 is a real sign here, so unknown is 0, the reverse of the two tables above. A shared "negative
// means unknown" check would misread it.
CODED_TABLE_TEST(PixelIntensityRelationshipSignCodes, CheckNumber, PixelIntensityRelationshipSign::Enum,
                 RN(2, 0, "2", "'2' (Unknown)"), WN(0, 7, "7", "'7' (Unknown)"),
                 WN(-1, 7, "-1", "'-1' (Reverse (higher value <-> less intensity))"));

// Needs no members; it just ties the row parameter to the test below.
class CodedTables : public ::testing::TestWithParam<TableRow> {};

TEST_P(CodedTables, ReadsWritesAndShowsItsEdgeCases) {
    // The stored pointer picks the enum and the reading or writing path, so this single body
    // serves all tables.
    GetParam().check(GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(Rows, CodedTables, ::testing::ValuesIn(AllRows()),
                         [](const ::testing::TestParamInfo<TableRow>& info) {
                             // GoogleTest requires unique names made of letters, digits and
                             // underscores. The table name alone would repeat for each row, so the
                             // index is added, as in SexCodes_0.
                             return std::string(info.param.table) + "_" + std::to_string(info.param.index);
                         });

TEST(CodedTableDefaults, NewAndNulledValuesHoldEachTablesOwnUnknownOrDefault) {
    CodedStringDataType<TransferStatus::Enum> status;
    EXPECT_TRUE(status.IsNull());
    EXPECT_EQ(status.GetValue(), TransferStatus::New);
    // A null status still writes New, so ToString alone cannot show that nothing was set.
    EXPECT_EQ(status.ToString(), "New");
    status.FromString("Error");
    // SetNull has to bring back the table's default and not leave Error behind.
    status.SetNull();
    EXPECT_EQ(status.GetValue(), TransferStatus::New);
    EXPECT_TRUE(status.IsNull());

    CodedStringDataType<ProcessingStepId::Enum> step;
    EXPECT_EQ(step.GetValue(), ProcessingStepId::Unknown);
    EXPECT_EQ(step.ToDisplayString(), "'' (Invalid ProcessingStepId)");
    step.FromString("FILTERING");
    step.SetNull();
    EXPECT_EQ(step.GetValue(), ProcessingStepId::Unknown);
    // The kept text has to go as well, or a nulled value would still write FILTERING.
    EXPECT_EQ(step.GetCode(), "");

    CodedStringDataType<Sex::Enum> sex;
    // The default for sex is Other, not Unknown, which is what an unlisted text reads as.
    EXPECT_EQ(sex.GetValue(), Sex::Other);
    sex.FromString("M");
    sex.SetNull();
    EXPECT_EQ(sex.GetValue(), Sex::Other);
    EXPECT_EQ(sex.GetCode(), "");

    CodedStringDataType<DentalArchType::Enum> arch;
    EXPECT_EQ(arch.ToString(), "");
    EXPECT_EQ(CodedNumberDataType<PregnancyStatus::Enum>().GetValue(), PregnancyStatus::Unknown);
    EXPECT_EQ(CodedNumberDataType<VantelImageClassification::Enum>().GetValue(),
              VantelImageClassification::Unknown);
    EXPECT_EQ(CodedNumberDataType<PixelIntensityRelationshipSign::Enum>().GetValue(),
              PixelIntensityRelationshipSign::Unknown);
}

TEST(CodedTableDefaults, PregnancyStatusKeepsTheHexadecimalNumberItWasReadFrom) {
    // 26 has no row, so the value is unknown, but the number is kept for writing.
    CodedNumberDataType<PregnancyStatus::Enum> status(26);
    EXPECT_EQ(status.GetValue(), PregnancyStatus::Unknown);
    EXPECT_EQ(status.ToString(), "001a");
    status.SetNull();
    // Nulling also discards the kept 26 and puts -1 in its place.
    EXPECT_EQ(status.GetCode(), -1);
}

TEST(PresentationIntent, DefaultIntentSurvivesAWriteAndARead) {
    CodedStringDataType<PresentationIntentType::Enum> written(PresentationIntentType::DefaultIntent);
    // Goes through the text constructor, where the table rows above use FromString, so an empty
    // text must keep its meaning there too.
    const CodedStringDataType<PresentationIntentType::Enum> read(written.ToString());
    EXPECT_EQ(read.GetValue(), PresentationIntentType::DefaultIntent);
}

TEST(TransferStatusPhases, PendingAndDoneStates) {
    // The values sit on the edges of the phases: 1 and 3 are pending, 4 and 7 are done, and 0, 8
    // and -1 have no phase.
    const std::pair<int, TransferStatus::Phase> cases[] = {
        {0, TransferStatus::NoPhase}, {1, TransferStatus::Pending}, {3, TransferStatus::Pending},
        {4, TransferStatus::Done},    {7, TransferStatus::Done},    {8, TransferStatus::NoPhase},
        {-1, TransferStatus::NoPhase}};
    for (const auto& [value, phase] : cases) {
        EXPECT_EQ(TransferStatus::GetPhase(static_cast<TransferStatus::Enum>(value)), phase) << value;
    }
}

TEST(AlgorithmSubTables, EachRangeCallsTheOtherRangesIdsInvalid) {
    // The sub-tables take plain ints and know just their own range, so a LUT id is invalid as a
    // filter id and the other way round.
    EXPECT_EQ(AlgorithmFilterId::ToDescription(20001), "Invalid AlgorithmFilterId");
    EXPECT_EQ(AlgorithmLutId::ToDescription(10001), "Invalid AlgorithmLutId");
    EXPECT_EQ(AlgorithmId::ToDescription(AlgorithmId::Unknown), "Invalid AlgorithmId");
    // AlgorithmId also describes ids from the LUT range, so callers need not choose the sub-table
    // themselves.
    EXPECT_EQ(AlgorithmId::ToDescription(static_cast<AlgorithmId::Enum>(20027)), "CR Panoramic High");
    // Unknown is -1 and 8 is one past the last step, so both ends of the range are covered.
    EXPECT_FALSE(ProcessingStepId::IsValid(ProcessingStepId::Unknown));
    EXPECT_FALSE(ProcessingStepId::IsValid(static_cast<ProcessingStepId::Enum>(8)));
    EXPECT_TRUE(ProcessingStepId::IsValid(ProcessingStepId::PreProcessing));
}

TEST(DirectoryRecordRows, RetiredFlagsAndUnknownRowForValuesOutsideTheTable) {
    EXPECT_FALSE(DirectoryRecordType::GetEntry(static_cast<DirectoryRecordType::Enum>(29)).retired);
    EXPECT_TRUE(DirectoryRecordType::GetEntry(DirectoryRecordType::PrintQueue).retired);
    EXPECT_STREQ(DirectoryRecordType::GetEntry(DirectoryRecordType::PrintQueue).code, "PRINT QUEUE");
    EXPECT_TRUE(DirectoryRecordType::GetEntry(DirectoryRecordType::Unknown).retired);
    // Compares addresses, not contents: GetEntry returns a reference to the shared Unknown row for
    // values out of range, so its result can always be used.
    EXPECT_EQ(&DirectoryRecordType::GetEntry(static_cast<DirectoryRecordType::Enum>(50)),
              &DirectoryRecordType::GetEntry(DirectoryRecordType::Unknown));
    EXPECT_EQ(DirectoryRecordType::ToCode(DirectoryRecordType::Unknown, ""), "");
    EXPECT_EQ(DirectoryRecordType::ToDescription(static_cast<DirectoryRecordType::Enum>(-3)),
              "Unknown Directory Record Type");
}

TEST(MappedTables, EachCodeIsHeldOnceAndShortCodesBelongToTheirOwnTable) {
    // Counts the codes that can be read, aliases included, so a figure here exceeds the number of
    // values where a value has several spellings. Adding or removing a spelling means changing it.
    EXPECT_EQ(DentalArchType::GetTable().CodeCount(), 11u);
    EXPECT_EQ(DentalArchShape::GetTable().CodeCount(), 7u);
    EXPECT_EQ(ImageLayerPosition::GetTable().CodeCount(), 7u);
    EXPECT_EQ(PanoramicImageType::GetTable().CodeCount(), 27u);
    EXPECT_EQ(PanoramicAcquisitionMode::GetTable().CodeCount(), 11u);
    // The same letter is looked up in two tables to show that their short codes do not leak into
    // each other.
    EXPECT_EQ(DentalArchShape::FromCode("L"), DentalArchShape::Unknown);
    EXPECT_EQ(ImageLayerPosition::FromCode("L"), ImageLayerPosition::Lingual);
}

TEST(MappedTables, ACodeListedTwiceKeepsItsFirstValue) {
    // A row's position is its value, and its first code is the one written. X stands in rows 1 and
    // 2 and stays with 1.
    const MappedCodeTable table({{{"??"}, "Unknown"}, {{"ONE", "X"}, "One"}, {{"TWO", "X"}, "Two"}});
    EXPECT_EQ(table.FromCode("X"), 1);
    EXPECT_EQ(table.CodeCount(), 4u);
    EXPECT_EQ(table.ToCode(2, "K"), "TWO");
}

namespace {
// Says which numbering a text is to be read in; "32" would be looked up differently in each.
enum class ToothLookup { Iso, Us };
struct ToothRow {
    ToothLookup lookup;
    const char* text;
    int value;
};
// Used by GoogleTest to describe a failing row; the quotes make blanks around the text visible.
std::ostream& operator<<(std::ostream& out, const ToothRow& row) {
    return out << (row.lookup == ToothLookup::Iso ? "ISO '" : "US '") << row.text << "'";
}
class ToothNumberLookups : public ::testing::TestWithParam<ToothRow> {};
} // namespace

TEST_P(ToothNumberLookups, FindsTheToothOfAnIsoOrUsText) {
    const ToothRow& row = GetParam();
    // Both lookups give the same enum, so one comparison serves either.
    const auto found = row.lookup == ToothLookup::Iso ? ToothNumber::FromIsoText(row.text)
                                                      : ToothNumber::FromUsText(row.text);
    EXPECT_EQ(static_cast<int>(found), row.value);
}

// ISO texts are read as a leading number: " 36" and "36abc" both give 36, tooth 19, while 5 is no
// ISO tooth number. The two long values around 2^32 are chosen to expose wrapping: 4294967332 is
// 2^32 + 36 and -4294967260 is -2^32 + 36, so cutting either to 32 bits would give 36 and wrongly
// find tooth 19. US letters ignore case and surrounding blanks, and continue after 32: A is 33.
constexpr ToothRow ToothRows[] = {{ToothLookup::Iso, "36", 19},
                                  {ToothLookup::Iso, " 36", 19},
                                  {ToothLookup::Iso, "36abc", 19},
                                  {ToothLookup::Iso, "5", 0},
                                  {ToothLookup::Iso, "", 0},
                                  {ToothLookup::Iso, "85", 52},
                                  // Too large for an int: refused, never wrapped onto a tooth number.
                                  {ToothLookup::Iso, "4294967332", 0},
                                  {ToothLookup::Iso, "99999999999999999999999", 0},
                                  {ToothLookup::Iso, "-4294967260", 0},
                                  {ToothLookup::Us, "a", 33},
                                  {ToothLookup::Us, "A", 33},
                                  {ToothLookup::Us, " a\t", 33},
                                  {ToothLookup::Us, "32", 32},
                                  {ToothLookup::Us, " 32\r\n", 32},
                                  {ToothLookup::Us, "U", 0},
                                  {ToothLookup::Us, "", 0}};

// No name function is given, so GoogleTest numbers these rows itself.
INSTANTIATE_TEST_SUITE_P(Rows, ToothNumberLookups, ::testing::ValuesIn(ToothRows));

TEST(ToothNumberSides, TeethLieOnThePatientsRightOrLeft) {
    // The first ISO digit is the quadrant. 1 and 8 lie on the patient's right, 2 and 7 on the
    // left, for permanent and primary teeth alike.
    EXPECT_EQ(ToothNumber::ToSide(ToothNumber::FromIsoNumber(18)), ToothNumber::Right);
    EXPECT_EQ(ToothNumber::ToSide(ToothNumber::FromIsoNumber(85)), ToothNumber::Right);
    EXPECT_EQ(ToothNumber::ToSide(ToothNumber::FromIsoNumber(21)), ToothNumber::Left);
    EXPECT_EQ(ToothNumber::ToSide(ToothNumber::FromIsoNumber(75)), ToothNumber::Left);
    EXPECT_EQ(ToothNumber::ToSide(ToothNumber::Unknown), ToothNumber::NoSide);
    // A value without a tooth has no side, as with Unknown, so callers need to handle a third
    // answer besides left and right.
    EXPECT_EQ(ToothNumber::ToSide(static_cast<ToothNumber::Enum>(99)), ToothNumber::NoSide);
    // T is the twentieth letter, and with A at 33 it falls on 33 + 19 = 52, the value that ISO 85
    // gives above. That is why U finds nothing.
    EXPECT_EQ(ToothNumber::ToUsText(ToothNumber::T_85), "T");
    // 0 stands for no tooth, as it is not an ISO number.
    EXPECT_EQ(ToothNumber::ToIsoNumber(static_cast<ToothNumber::Enum>(-2)), 0);
}
