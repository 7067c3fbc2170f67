/*
 * Supplies the data source tests with a scoped log capture, an XML check, conversions to and from
 * wxWidgets types, and small DICOM files. LogCapture works on the one shared PersistenceLog, so
 * captures must not overlap. MakeDicom only composes dump text and leaves the writing to
 * WriteDicomFromDump.
 */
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

// The log has to let go of the logger here, before the member it was given is destroyed.
LogCapture::~LogCapture() {
    IOWrapper::PersistenceLog::Release();
}

bool PassesXmlLint(const std::string& path) {
    if (!OrvaneTest::HaveTool("xmllint")) {
        // A missing xmllint counts as a pass, so such a run proves nothing about the document.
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

bool MakeDicom(const std::string& path, const char* sopClass, const std::string& instanceUid,
               const std::string& seriesUid, const std::string& patientId, const std::string& moreLines) {
    return WriteDicomFromDump(path, std::string("(0008,0012) DA [20240110]\n(0008,0013) TM [083000]\n"
                                                "(0008,0016) UI [") +
                                        sopClass + "]\n(0008,0018) UI [" + instanceUid +
                                        "]\n(0008,0060) CS [CT]\n(0010,0020) LO [" + patientId +
                                        "]\n(0020,000d) UI [1.2.3]\n(0020,000e) UI [" + seriesUid + "]\n" +
                                        moreLines);
}

} // namespace DataSourceTest
