#pragma once

#include "ArchiveRequestTest.h"
#include "DataSourceTestSupport.h"
#include "DataSources/IOTarvosWrapper.h"
#include "DataSources/TarvosLogItem.h"
#include "ScopedTempDir.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ArchiveSourceTest {

extern const char* const CtClass;
extern const char* const ScClass;
extern const char* const RawClass;

using Values = std::vector<std::pair<std::string, std::string>>;

// A parameter document as the archive keeps it: one section of values and, when given, the slice paths.
std::string Document(const std::string& section, const Values& values,
                     const std::vector<std::string>& slices = std::vector<std::string>());

// How a date-time read from a DICOM header (local time) travels: in UTC.
std::string Utc(int year, int month, int day, int hour, int minute);

} // namespace ArchiveSourceTest

// The fake archive on loopback holding one patient with one study and one volume whose slice is a real
// DICOM file; the data sources' log is captured and the import items added by the test are at hand.
class ArchiveSource : public ArchiveRequestTest {
protected:
    ArchiveSource();
    void SetUp() override;

    // A DICOM file of the test's folder.
    std::string Dicom(const std::string& name, const char* sopClass, const std::string& instanceUid,
                      const std::string& seriesUid, const std::string& moreLines = std::string());
    std::unique_ptr<IOWrapper::IOTarvosWrapper> Open(const std::string& reference);
    // The items of the process-wide import report added since the test began.
    std::vector<TarvosLogItem> NewReportItems() const;
    // Lines of the captured log holding the text.
    int LinesWith(const std::string& text) const;

    OrvaneTest::ScopedTempDir m_Root;
    DataSourceTest::LogCapture m_Log;
    std::string m_Patient;
    std::string m_Study;
    std::string m_Volume;
    std::string m_Slice;
    size_t m_ReportStart = 0;
};
