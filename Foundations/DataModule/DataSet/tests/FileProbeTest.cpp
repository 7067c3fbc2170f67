#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DataAdapterProbe.h"
#include "ScopedTempDir.h"

using namespace Orvane::DataModule::DataAdapterModule;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;

namespace {

std::string Preamble(const std::string& after) {
    return std::string(128, '\0') + after;
}

// The 58 bytes of a DICOMDIR meta header after the preamble, with real lengths and version bytes
// in the places the table leaves open.
std::string DicomDirHeader() {
    static const unsigned char head[] = {0x44, 0x49, 0x43, 0x4D, 0x02, 0x00, 0x00, 0x00, 0x55, 0x4C, 0x04, 0x00,
                                         0xBA, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x4F, 0x42, 0x00, 0x00,
                                         0x02, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02, 0x00, 0x02, 0x00, 0x55, 0x49,
                                         0x14, 0x00};
    return std::string(reinterpret_cast<const char*>(head), sizeof head) + "1.2.840.10008.1.3.10";
}

std::string Utf16(const std::string& ascii) {
    std::string wide = "\xFF\xFE";
    for (const char c : ascii) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

struct ProbeCase {
    const char* name;
    std::string bytes;
    DataAdapterType::Enum type;
};

} // namespace

TEST(FileProbe, TellsTheReaderOfAFileFromItsFirstBytes) {
    const std::string filler(300, ' ');
    const std::vector<ProbeCase> cases = {
        {"an empty file", "", DataAdapterType::None},
        {"one byte", "\xFF", DataAdapterType::None},
        {"the JPEG start alone: the two-byte row fits", "\xFF\xD8", DataAdapterType::Jpeg},
        {"a Part 10 file", Preamble("DICM") + std::string(20, '\x01'), DataAdapterType::EtiamFile},
        {"DICM cut after three bytes: the row does not fit", Preamble("DIC"), DataAdapterType::None},
        {"DICM and nothing after it", Preamble("DICM"), DataAdapterType::EtiamFile},
        {"a DICOMDIR header", Preamble(DicomDirHeader()) + std::string(40, '\0'), DataAdapterType::EtiamDir},
        {"a DICOMDIR header cut short falls to the Part 10 row", Preamble(DicomDirHeader().substr(0, 57)),
         DataAdapterType::EtiamFile},
        {"a data set without preamble", std::string("\x08\x00\x05\x00", 4) + "CS", DataAdapterType::EtiamFile},
        {"a little-endian TIFF", std::string("II\x2A\x00", 4), DataAdapterType::Tiff},
        {"a JP2 file", std::string("\x00\x00\x00\x0C\x6A\x50\x20\x20", 8) + "\x0D\x0A", DataAdapterType::Jpeg},
        {"server list, its type as written", "<?xml version=\"1.0\"?>\n<vantel type=\"DicomServers\" version=\"1.0\">",
         DataAdapterType::DicomServerXml},
        {"server list in lower case", "<vantel type=\"dicomservers\">", DataAdapterType::DicomServerXml},
        {"server list in upper case", "<vantel type=\"DICOMSERVERS\">", DataAdapterType::DicomServerXml},
        {"file repositories", "<vantel type=\"FileRepositories\">", DataAdapterType::FileRepositoryXml},
        {"a transfer request", "<vantel type=\"FileCopy\">", DataAdapterType::TransferSimpleXml},
        {"a document no adapter reads", "<vantel type=\"Acquisition\">", DataAdapterType::OtherXml},
        {"a type without closing quote", "<vantel type=\"DicomServers", DataAdapterType::OtherXml},
        {"another attribute before the type", "<vantel version=\"1.0\" type=\"DicomServers\">",
         DataAdapterType::None},
        {"the root past the probed bytes", "<!--" + filler + "-->" + "<vantel type=\"DicomServers\">",
         DataAdapterType::None},
        {"UTF-16 XML: its first zero byte ends the text", Utf16("<vantel type=\"DicomServers\">"),
         DataAdapterType::None},
        {"plain text", "hello, world", DataAdapterType::None},
    };
    ScopedTempDir dir;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string path = dir.File("probe" + std::to_string(i) + ".any");
        WriteFile(path, cases[i].bytes);
        EXPECT_EQ(ProbeDataAdapterType(path), cases[i].type) << cases[i].name;
        EXPECT_EQ(IsSupportedDataFile(path), cases[i].type != DataAdapterType::None) << cases[i].name;
        EXPECT_EQ(DetectDataAdapterType(path), cases[i].type) << cases[i].name;
    }
}

TEST(FileProbe, GivesNothingForWhatIsNoReadableFile) {
    ScopedTempDir dir;
    EXPECT_EQ(ProbeDataAdapterType(dir.File("missing.dcm")), DataAdapterType::None);
    EXPECT_EQ(ProbeDataAdapterType(dir.Path()), DataAdapterType::None);
    EXPECT_EQ(ProbeDataAdapterType(""), DataAdapterType::None);
    const std::string locked = dir.File("locked.tif");
    WriteFile(locked, std::string("II\x2A\x00", 4));
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    if (::geteuid() != 0) {
        EXPECT_EQ(ProbeDataAdapterType(locked), DataAdapterType::None);
    }
    ::chmod(locked.c_str(), 0600);
}

TEST(FileProbe, ReadsAtMostTheProbeLengthOfALargeFile) {
    ScopedTempDir dir;
    const std::string path = dir.File("large.tif");
    WriteFile(path, std::string("MM\x00\x2A", 4) + std::string(1 << 20, 'x'));
    EXPECT_EQ(ProbeDataAdapterType(path), DataAdapterType::Tiff);
}

TEST(FileProbe, MakesNoAdapterForAnUnrecognisedFileOrADocumentNoAdapterReads) {
    ScopedTempDir dir;
    const std::string acquisition = dir.File("acquisition.xml");
    WriteFile(acquisition, "<vantel type=\"Acquisition\" version=\"1.0\"/>");
    EXPECT_EQ(CreateDataAdapterForFile(acquisition), nullptr);
    const std::string text = dir.File("notes.txt");
    WriteFile(text, "nothing to see");
    EXPECT_EQ(CreateDataAdapterForFile(text), nullptr);
}
