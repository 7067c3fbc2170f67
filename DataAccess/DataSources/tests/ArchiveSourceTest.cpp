/*
 * Builds the surroundings shared by the archive tests. The constructor puts a patient and a study
 * into the fake archive, and SetUp then writes two DICOM slices and adds a volume that lists them,
 * after which Open can give a source for any reference. The import report lives as long as the
 * process, so its size is noted at construction and NewReportItems returns what came after.
 */
#include "ArchiveSourceTest.h"

#include "DataSources/TarvosLog.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "ExternalTool.h"
#include "FileUtils/FileUtilsUTF8.h"

namespace ArchiveSourceTest {

const char* const CtClass = "1.2.840.10008.5.1.4.1.1.2";
const char* const ScClass = "1.2.840.10008.5.1.4.1.1.7";
const char* const RawClass = "1.2.840.10008.5.1.4.1.1.66";

std::string Document(const std::string& section, const Values& values, const std::vector<std::string>& slices) {
    std::string text = "<vantel type=\"request\" version=\"1.0\"><" + section + ">";
    // Keys and values are inserted as they are, so callers pass text that is valid inside an XML
    // attribute.
    for (const auto& [key, value] : values)
        text += "<parameter key=\"" + key + "\" value=\"" + value + "\"/>";
    text += "</" + section + ">";
    // Without slices the section is left out altogether instead of being written empty.
    if (!slices.empty()) {
        text += "<slices_path_list>";
        for (const std::string& slice : slices)
            text += "<parameter key=\"slice_path\" value=\"" + slice + "\"/>";
        text += "</slices_path_list>";
    }
    return text + "</vantel>";
}

std::string Utc(int year, int month, int day, int hour, int minute) {
    // Months are counted from 1 here but from 0 in wxDateTime, so January is passed as 1 - 1 = 0.
    const wxDateTime local(static_cast<wxDateTime::wxDateTime_t>(day), static_cast<wxDateTime::Month>(month - 1), year,
                           static_cast<wxDateTime::wxDateTime_t>(hour), static_cast<wxDateTime::wxDateTime_t>(minute));
    return N(local.Format("%Y-%m-%dT%H:%M:%S+00:00", wxDateTime::UTC));
}

} // namespace ArchiveSourceTest

using namespace ArchiveSourceTest;

ArchiveSource::ArchiveSource() : m_ReportStart(TarvosLog::GetImportReport().GetItems().size()) {
    m_Patient = m_Archive.AddPatient();
    m_Study = m_Archive.AddStudy(m_Patient);
}

void ArchiveSource::SetUp() {
    // The files sent are described by reading them through the own DICOM file adapter.
    Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    // The skip leaves this function at once, with m_Slice and m_Volume still empty, so a derived
    // SetUp has to check IsSkipped() itself.
    if (!OrvaneTest::HaveTool("dump2dcm"))
        GTEST_SKIP() << "dump2dcm is missing: no DICOM fixtures";
    m_Slice = Dicom("volume/slice1.dcm", CtClass, "1.2.3.4.1", "9.8.7");
    m_Volume = m_Archive.AddVolume(m_Study, Document("volume", {{"name", "Jaw"}, {"sop_class_uid", CtClass}},
                                                     {m_Slice, Dicom("volume/slice2.dcm", CtClass, "1.2.3.4.2", "9.8.7")}));
}

std::string ArchiveSource::Dicom(const std::string& name, const char* sopClass, const std::string& instanceUid,
                                 const std::string& seriesUid, const std::string& moreLines) {
    const std::string path = m_Root.File(name);
    // Everything before the last slash is the folder, so a name such as "x/loc1.dcm" gets its
    // folder "x" created first.
    const std::string::size_type slash = path.rfind('/');
    FileUtilsUTF8::CreateFolders(path.substr(0, slash));
    // EXPECT and not ASSERT, as a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(DataSourceTest::MakeDicom(path, sopClass, instanceUid, seriesUid, "P1", moreLines)) << path;
    return path;
}

std::unique_ptr<IOWrapper::IOTarvosWrapper> ArchiveSource::Open(const std::string& reference) {
    return std::make_unique<IOWrapper::IOTarvosWrapper>(W(reference), "Viewer", "2.0");
}

std::vector<TarvosLogItem> ArchiveSource::NewReportItems() const {
    const std::vector<TarvosLogItem>& items = TarvosLog::GetImportReport().GetItems();
    // Relies on the report only growing during a test; a shorter one would put the start past the
    // end.
    return std::vector<TarvosLogItem>(items.begin() + static_cast<std::ptrdiff_t>(m_ReportStart), items.end());
}

int ArchiveSource::LinesWith(const std::string& text) const {
    int count = 0;
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    for (const auto& line : m_Log.logger.lines)
        if (line.message.find(text) != std::string::npos)
            ++count;
    return count;
}
