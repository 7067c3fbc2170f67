/*
 * Checks how data adapters are made from registered maker functions, whether the libraries they
 * need are present, and how a file's first bytes select an adapter type. The factory tests install
 * small makers whose adapter writes what it sees to one global record, which the tests read
 * afterwards. The record is reset before each factory test and the makers are removed after it,
 * since both outlive a single test. The signature tests need neither and work on byte arrays built
 * in memory.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DataAdapterSignature.h"
#include "DataTypes/DicomServerDataType.h"
#include "FileUtils/ExternalLibrary.h"

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;

namespace {

// What the made adapters saw, for the test to read back.
struct Record {
    // Stays at this marker until an adapter is constructed, so an empty path passed by a maker can
    // be told from no adapter at all.
    std::string path = "<none>";
    // A value other than None, so that finding None later proves Initialize ran and saw it.
    DataAdapterType::Enum typeDuringInitialize = static_cast<DataAdapterType::Enum>(99);
    int destroyed = 0;
    bool initializes = true;
};
// Global because makers are plain functions and the adapter may already be destroyed when a test
// looks at the results.
Record g_Record;

class RecordingAdapter : public DataAdapter {
public:
    explicit RecordingAdapter(const std::string& path) { g_Record.path = path; }
    ~RecordingAdapter() override { ++g_Record.destroyed; }
    // Notes the type visible at this moment and returns the result the test chose, so a failed
    // initialization can be provoked.
    bool Initialize() override {
        g_Record.typeDuringInitialize = GetAdapterType();
        return g_Record.initializes;
    }
};

std::unique_ptr<DataAdapter> MakeWithPath(const std::string& path) {
    return std::make_unique<RecordingAdapter>(path);
}
// Passes an empty path, which replaces the marker in the record and so shows that this maker ran.
std::unique_ptr<DataAdapter> MakeBare() {
    return std::make_unique<RecordingAdapter>(std::string());
}
std::unique_ptr<DataAdapter> MakeForServer(const DicomServerDataType&) {
    return std::make_unique<RecordingAdapter>("server");
}
// A maker that is registered properly but yields no adapter.
std::unique_ptr<DataAdapter> MakeNothing(const std::string&) {
    return nullptr;
}

// Installs makers for the test and removes them again.
class DataAdapterFactoryTest : public ::testing::Test {
protected:
    void SetUp() override { g_Record = Record(); }
    void TearDown() override {
        // Registering null removes a maker. The loop tries every form for each type and ignores
        // the results, since a form may refuse a type that is not its own.
        for (int type = 0; type <= DataAdapterType::SQLite; ++type) {
            const auto t = static_cast<DataAdapterType::Enum>(type);
            DataAdapterFactory::RegisterPathMaker(t, nullptr);
            DataAdapterFactory::RegisterBareMaker(t, nullptr);
            DataAdapterFactory::RegisterServerMaker(t, nullptr);
        }
    }
};

TEST_F(DataAdapterFactoryTest, MakesNothingForATypeWithoutAnAdapter) {
    for (int type = 0; type <= DataAdapterType::SQLite; ++type) {
        // The result is ignored on purpose: types that have no path form refuse the maker, and the
        // loop below relies on them still making nothing.
        DataAdapterFactory::RegisterPathMaker(static_cast<DataAdapterType::Enum>(type), MakeWithPath);
    }
    // The -1 also covers a value below the registered range, which must give null like the others.
    for (int type : {1, 4, 6, 7, 12, 15, 18, -1}) {
        EXPECT_EQ(CreateDataAdapter(static_cast<DataAdapterType::Enum>(type), "file.dcm"), nullptr) << type;
    }
    // The untouched marker shows that no maker was even called for these types.
    EXPECT_EQ(g_Record.path, "<none>");
}

TEST_F(DataAdapterFactoryTest, TheFormsAcceptOnlyTheirOwnTypes) {
    // Each line offers a maker to a type that belongs to another form, so registration has to
    // report failure.
    EXPECT_FALSE(DataAdapterFactory::RegisterPathMaker(DataAdapterType::EtiamStore, MakeWithPath));
    EXPECT_FALSE(DataAdapterFactory::RegisterBareMaker(DataAdapterType::VantelFile, MakeBare));
    EXPECT_FALSE(DataAdapterFactory::RegisterServerMaker(DataAdapterType::TransferSimpleXml, MakeForServer));
    // The refused makers must not have been stored: asking through the same wrong form still gives
    // null.
    EXPECT_EQ(CreateDataAdapter(DataAdapterType::VantelFile), nullptr);
    EXPECT_EQ(CreateDataAdapter(DataAdapterType::Zip, DicomServerDataType()), nullptr);
}

TEST_F(DataAdapterFactoryTest, AnUnregisteredTypeMakesNothing) {
    EXPECT_EQ(CreateDataAdapter(DataAdapterType::VantelFile, "file.dcm"), nullptr);
    EXPECT_EQ(CreateDataAdapter(DataAdapterType::Zip), nullptr);
    EXPECT_EQ(CreateDataAdapter(DataAdapterType::EtiamWorkList, DicomServerDataType()), nullptr);
    // Registration succeeds here, so the null below comes from the maker and has to be passed on
    // without being initialized.
    ASSERT_TRUE(DataAdapterFactory::RegisterPathMaker(DataAdapterType::VantelFile, MakeNothing));
    EXPECT_EQ(CreateDataAdapter(DataAdapterType::VantelFile, "file.dcm"), nullptr);
}

TEST_F(DataAdapterFactoryTest, StampsTheTypeOnlyAfterInitialize) {
    ASSERT_TRUE(DataAdapterFactory::RegisterPathMaker(DataAdapterType::VantelFile, MakeWithPath));
    const std::unique_ptr<DataAdapter> adapter =
        CreateDataAdapter(DataAdapterType::VantelFile, "C:\\images\\a.dcm");
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(g_Record.path, "C:\\images\\a.dcm");
    // Initialize still sees None, so an adapter cannot rely on its type there; the factory sets it
    // once initialization has succeeded.
    EXPECT_EQ(g_Record.typeDuringInitialize, DataAdapterType::None);
    EXPECT_EQ(adapter->GetAdapterType(), DataAdapterType::VantelFile);
}

TEST_F(DataAdapterFactoryTest, DropsAnAdapterThatFailsToInitialize) {
    ASSERT_TRUE(DataAdapterFactory::RegisterServerMaker(DataAdapterType::EtiamStore, MakeForServer));
    g_Record.initializes = false;
    EXPECT_EQ(CreateDataAdapter(DataAdapterType::EtiamStore, DicomServerDataType()), nullptr);
    // Exactly one destruction: the rejected adapter is neither leaked nor deleted twice.
    EXPECT_EQ(g_Record.destroyed, 1);
}

TEST_F(DataAdapterFactoryTest, BareAndServerFormsMakeTheirTypes) {
    ASSERT_TRUE(DataAdapterFactory::RegisterBareMaker(DataAdapterType::TransferSimpleXml, MakeBare));
    const std::unique_ptr<DataAdapter> queue = CreateDataAdapter(DataAdapterType::TransferSimpleXml);
    ASSERT_NE(queue, nullptr);
    // An empty path instead of the marker proves that the bare maker made this adapter.
    EXPECT_EQ(g_Record.path, "");
    EXPECT_EQ(queue->GetAdapterType(), DataAdapterType::TransferSimpleXml);

    ASSERT_TRUE(DataAdapterFactory::RegisterServerMaker(DataAdapterType::EtiamWorkList, MakeForServer));
    const std::unique_ptr<DataAdapter> worklist =
        CreateDataAdapter(DataAdapterType::EtiamWorkList, DicomServerDataType());
    ASSERT_NE(worklist, nullptr);
    EXPECT_EQ(worklist->GetAdapterType(), DataAdapterType::EtiamWorkList);
}

TEST(DataAdapterAvailability, AsksForTheExternalLibraryOfTheTypeOnly) {
    EXPECT_TRUE(IsDataAdapterTypeAvailable(DataAdapterType::VantelFile));
    EXPECT_TRUE(IsDataAdapterTypeAvailable(DataAdapterType::Zip));
    // The expected values are taken from the machine running the test, so it passes with or
    // without the libraries. File and directory types depend on the first one, worklist and store
    // types on the second.
    const bool access = CanLoadLibrary("dcmacc32.dll");
    const bool network = CanLoadLibrary("dcmscu32.dll");
    EXPECT_EQ(IsDataAdapterTypeAvailable(DataAdapterType::EtiamFile), access);
    EXPECT_EQ(IsDataAdapterTypeAvailable(DataAdapterType::EtiamDir), access);
    EXPECT_EQ(IsDataAdapterTypeAvailable(DataAdapterType::EtiamWorkList), network);
    EXPECT_EQ(IsDataAdapterTypeAvailable(DataAdapterType::EtiamStore), network);
}

std::vector<unsigned char> Bytes(const std::string& text) {
    return std::vector<unsigned char>(text.begin(), text.end());
}

// A Part 10 header as our own DICOMDIR writer lays it out, with the given media storage class.
std::vector<unsigned char> Part10(const std::string& sopClass, std::size_t size = 200) {
    std::vector<unsigned char> bytes;
    bytes.reserve(size);
    // A Part 10 file begins with a 128-byte preamble, so the DICM mark has to start at offset 128.
    bytes.resize(128, 0);
    const unsigned char meta[] = {'D',  'I',  'C',  'M',  0x02, 0x00, 0x00, 0x00, 'U', 'L',  0x04, 0x00, 0x54,
                                  0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 'O',  'B', 0x00, 0x00, 0x02, 0x00,
                                  0x00, 0x00, 0x00, 0x01, 0x02, 0x00, 0x02, 0x00, 'U', 'I',  0x14, 0x00};
    bytes.insert(bytes.end(), meta, meta + sizeof meta);
    // The class text starts at offset 166, after 128 preamble and 38 header bytes.
    bytes.insert(bytes.end(), sopClass.begin(), sopClass.end());
    // Pads with zeros or cuts to the wanted size. At 180 bytes only 14 characters of the class
    // remain, "1.2.840.10008.", which a DICOMDIR shares with other storage classes, so the cut
    // file counts as an ordinary one.
    bytes.resize(size, 0);
    return bytes;
}

std::vector<unsigned char> Padded(std::vector<unsigned char> bytes, std::size_t size) {
    // Pads with zeros when size is larger and cuts when it is smaller.
    bytes.resize(size, 0);
    return bytes;
}

TEST(DataAdapterSignature, MapsFirstBytesToTheirAdapterType) {
    // UTF-16 text or anything else with a zero byte ends the text that is searched.
    const std::string behindZero = std::string("<?xml?>") + '\0' + "<vantel type=\"FileCopy\">";
    // The XML rows fix the limits of the text search. The type value is matched without regard to
    // case, an unknown or unterminated one gives OtherXml, and type has to be the first attribute.
    // With 256 blanks in front, the root starts just past the bytes that are searched.
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
        DataAdapterType::Enum type;
    } cases[] = {
        {"DICOMDIR meta information", Part10("1.2.840.10008.1.3.10"), DataAdapterType::EtiamDir},
        {"another Part 10 file", Part10("1.2.840.10008.5.1.4.1.1.2"), DataAdapterType::EtiamFile},
        {"a DICOMDIR cut before its class", Part10("1.2.840.10008.1.3.10", 180), DataAdapterType::EtiamFile},
        {"DICM cut short", Padded(Bytes(std::string(128, '\0') + "DIC"), 131), DataAdapterType::None},
        {"JPEG-LS before JPEG", Padded({0xFF, 0xD8, 0xFF, 0xF7}, 64), DataAdapterType::Jpeg},
        {"JPEG", {0xFF, 0xD8, 0xFF, 0xE0}, DataAdapterType::Jpeg},
        {"JPEG 2000 code stream", {0xFF, 0x4F, 0xFF, 0x51}, DataAdapterType::Jpeg},
        {"JP2", {0x00, 0x00, 0x00, 0x0C, 0x6A, 0x50, 0x20, 0x20}, DataAdapterType::Jpeg},
        {"TIFF little endian", {0x49, 0x49, 0x2A, 0x00}, DataAdapterType::Tiff},
        {"TIFF big endian", {0x4D, 0x4D, 0x00, 0x2A}, DataAdapterType::Tiff},
        {"bare data set", Padded({0x08, 0x00, 0x05, 0x00, 'C', 'S'}, 130), DataAdapterType::EtiamFile},
        {"bare meta group", {0x02, 0x00, 0x00, 0x00}, DataAdapterType::EtiamFile},
        {"not a data set", {0x08, 0x00, 0x10, 0x00}, DataAdapterType::None},
        {"file copy request", Bytes("<?xml version=\"1.0\"?>\n<vantel type=\"FileCopy\" version=\"1.0\">"),
         DataAdapterType::TransferSimpleXml},
        {"DICOM server list in other case", Bytes("<vantel type=\"dicomSERVERS\">"),
         DataAdapterType::DicomServerXml},
        {"file repository list", Bytes("<vantel type=\"FileRepositories\">"),
         DataAdapterType::FileRepositoryXml},
        {"acquisition document", Bytes("<vantel type=\"Acquisition\">"), DataAdapterType::OtherXml},
        {"type without closing quote", Bytes("<vantel type=\"DicomStore"), DataAdapterType::OtherXml},
        {"root after byte 256", Bytes(std::string(256, ' ') + "<vantel type=\"FileCopy\">"),
         DataAdapterType::None},
        {"root behind a zero byte", Bytes(behindZero), DataAdapterType::None},
        {"another attribute first", Bytes("<vantel version=\"1.0\" type=\"FileCopy\">"),
         DataAdapterType::None},
    };
    for (const auto& c : cases) {
        // The case name is printed on a failure, as the loop itself would not show which row was
        // wrong.
        EXPECT_EQ(MatchFileSignature(c.bytes.data(), c.bytes.size()), c.type) << c.name;
    }
    // A null pointer gives None even when the size claims ten bytes.
    EXPECT_EQ(MatchFileSignature(nullptr, 10), DataAdapterType::None);
    const unsigned char jpeg[] = {0xFF, 0xD8};
    // The size rules over the content: these bytes open a JPEG file, but a length of 0 means there
    // is nothing to match.
    EXPECT_EQ(MatchFileSignature(jpeg, 0), DataAdapterType::None);
}

TEST(DataAdapterSignature, TheProbeIsTheFirst256Bytes) {
    EXPECT_EQ(GetSignatureProbeLength(), 256u);
    // Asked a second time because a repeated call has to give the same length.
    EXPECT_EQ(GetSignatureProbeLength(), 256u);
    std::size_t count = 0;
    const DataAdapterSignature* table = GetDataAdapterSignatures(count);
    // Fatal on a mismatch, so the reads of the first and the last entry, index 16, stay inside the
    // table.
    ASSERT_EQ(count, 17u);
    EXPECT_EQ(table[0].type, DataAdapterType::EtiamDir);
    EXPECT_EQ(table[16].mode, SignatureMatchMode::XmlDocument);
}

TEST(DataAdapterSignature, AZeroPatternByteMatchesAnything) {
    const unsigned char zeros[4] = {0, 0, 0, 0};
    const unsigned char data[4] = {1, 2, 3, 4};
    const unsigned char pattern[4] = {1, 0, 3, 5};
    // A result of 0 means a match, as with memcmp. The all-zero pattern therefore accepts any
    // data.
    EXPECT_EQ(MatchMaskedPattern(zeros, data, 4), 0);
    // Over three bytes 1 and 3 agree and the zero skips the 2; the fourth byte, 5 against 4, makes
    // the next call report a difference.
    EXPECT_EQ(MatchMaskedPattern(pattern, data, 3), 0);
    EXPECT_EQ(MatchMaskedPattern(pattern, data, 4), 1);
}

} // namespace
