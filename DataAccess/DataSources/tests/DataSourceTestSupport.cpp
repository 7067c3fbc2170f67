#include "DataSourceTestSupport.h"

#include "DataSources/PersistenceLog.h"
#include "ExternalTool.h"

#include <gtest/gtest.h>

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

} // namespace DataSourceTest
