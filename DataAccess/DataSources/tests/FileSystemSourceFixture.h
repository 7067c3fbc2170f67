#pragma once

#include "DataSourceTestSupport.h"
#include "DataSources/IOFSWrapper.h"
#include "ExternalTool.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace FileSystemTest {

inline const char* const CtClass = "1.2.840.10008.5.1.4.1.1.2";
inline const char* const ScClass = "1.2.840.10008.5.1.4.1.1.7";
inline const char* const RawClass = "1.2.840.10008.5.1.4.1.1.66";

// A volume folder "Patient/Volume" holding a.dcm and b.DCM of series 9.8.7 (patient P1) and c.txt, inside
// a folder of the test's own. DICOM files are read through the registered own file adapter.
class FileSystemSource : public ::testing::Test {
protected:
    void SetUp() override;

    wxFileName Volume(const char* name = "a.dcm") const {
        return wxFileName(DataSourceTest::Wx(volumeFolder + "/" + name));
    }
    // A secondary-capture image beside the volume folder.
    std::string Image(const std::string& name, const std::string& uid, const std::string& series);
    bool NewAnalysis(IOWrapper::IOFSWrapper& source, wxString& uid,
                     const std::string& text = "<vantel><VeloContext Uid=\"c\"/></vantel>");
    // A CT file whose scan description names the functional mode ("Guide" for an x-ray guide volume).
    bool ScanVolume(const std::string& path, const std::string& instanceUid, const std::string& seriesUid,
                    const std::string& patientId, const std::string& functionalMode);
    // A mesh saved by the mesh helper: the sample tree and acquisition record (90 kV, 12.5 ms, 6400 uA,
    // acquired 2024-01-11 09:30), the patient, and a scan description naming the functional mode and the
    // series the mesh was made from. Its SOP instance UID is new; false when it could not be saved.
    bool SaveMesh(const std::string& path, const std::string& patientId, const std::string& referencedSeries,
                  const std::string& functionalMode);
    // Below the analysis: an x-ray cross section of a secondary capture, with its overlay, and the x-ray
    // guide "Guide1", stored in a folder of its own beside the volume's; false when either was not stored.
    bool StoreCrossSectionAndGuide(IOWrapper::IOFSWrapper& source, const wxString& analysis, wxString& crossSection,
                                   wxString& guide);
    // A new analysis of the volume holding an x-ray guide named "Guide1" (a copy puts it in a folder of its
    // own beside the volume's); false when either could not be stored.
    bool AnalysisWithAGuide();

    OrvaneTest::ScopedTempDir root;
    DataSourceTest::LogCapture capture;
    std::string volumeFolder;
};

// What the source lists: each analysis by its text, with the bytes of every file below it (its snapshots,
// cross sections and x-ray guides), in byte order.
std::map<std::string, std::vector<std::string>> ContentsByAnalysis(IOWrapper::IOFSWrapper& source);

// Every plain file below the folder, with its bytes.
std::map<std::string, std::string> FilesBelow(const std::string& folder);

// The files a fresh source of the volume's folder finds listed.
std::set<std::string> Listed(const wxFileName& volume);

} // namespace FileSystemTest
