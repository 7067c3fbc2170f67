#include "DataSourceTestSupport.h"

#include "DataSources/PersistenceLog.h"
#include "ExternalTool.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

namespace DataSourceTest {

LogCapture::LogCapture() {
    IOWrapper::PersistenceLog::Instance().SetLogger(&logger);
}

LogCapture::~LogCapture() {
    IOWrapper::PersistenceLog::Release();
}

bool PassesXmlLint(const std::string& path) {
    if (!OrvaneTest::HaveTool("xmllint")) {
        std::printf("xmllint is missing: the document is not judged\n");
        return true;
    }
    return OrvaneTest::RunTool({"xmllint", "--noout", path}).Succeeded();
}

wxString Wx(const std::string& text) {
    return wxString::FromUTF8(text);
}

std::string StreamText(const wxMemoryOutputStream& stream) {
    std::string text(stream.GetLength(), '\0');
    if (!text.empty())
        stream.CopyTo(&text[0], text.size());
    return text;
}

bool WriteDicomFromDump(const std::string& path, const std::string& dump) {
    const std::string dumpPath = path + ".dump";
    OrvaneTest::WriteFile(dumpPath, "(0002,0010) UI =LittleEndianExplicit\n" + dump);
    // Payloads written as hexadecimal bytes make long lines.
    const bool ran =
        OrvaneTest::RunTool({"dump2dcm", "--line", "1000000", "--write-xfer-little", dumpPath, path}).Succeeded();
    FileUtilsUTF8::RemoveFile(dumpPath);
    // The tool answers success even when it refused a damaged dump and wrote nothing.
    return ran && !OrvaneTest::ReadFile(path).empty();
}

bool MakeDicom(const std::string& path, const char* sopClass, const std::string& instanceUid,
               const std::string& seriesUid, const std::string& patientId, const std::string& moreLines) {
    return WriteDicomFromDump(path, std::string("(0008,0012) DA [20240110]\n(0008,0013) TM [083000]\n"
                                                "(0008,0016) UI [") +
                                        sopClass + "]\n(0008,0018) UI [" + instanceUid +
                                        "]\n(0008,0060) CS [CT]\n(0010,0020) LO [" + patientId +
                                        "]\n(0020,000d) UI [1.2.3]\n(0020,000e) UI [" + seriesUid + "]\n" +
                                        moreLines);
}

std::string CustomDataDump(const std::vector<std::pair<std::string, std::string>>& items) {
    static const char* const hex = "0123456789abcdef";
    std::string lines = "(0009,0011) LO [VANTEL]\n(0009,11a0) SQ (Sequence with undefined length)\n";
    for (const auto& [key, value] : items) {
        std::string bytes;
        for (const unsigned char c : value) {
            bytes += bytes.empty() ? "" : "\\";
            bytes += hex[c >> 4];
            bytes += hex[c & 15];
        }
        lines += "(fffe,e000) na (Item with undefined length)\n(0009,0011) LO [VANTEL]\n(0009,11a1) LO [" + key +
                 "]\n(0009,11a2) UL " + std::to_string(value.size()) + "\n(0009,11a3) OB " + bytes +
                 "\n(fffe,e00d) na (ItemDelimitationItem)\n";
    }
    return lines + "(fffe,e0dd) na (SequenceDelimitationItem)\n";
}

std::string CustomDataDump(const std::string& key, const std::string& value) { return CustomDataDump({{key, value}}); }

} // namespace DataSourceTest
