#pragma once

#include "ExportTestSupport.h"
#include "ViewerTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace BrowserTest {

// An analysis stored with a patient's volume.
struct Analysis {
    std::string name;
    std::string comment;
    // The visualization library's volume context stored with the analysis (its graphic objects among
    // it); none when empty.
    std::string volumeContext;
};

// A small phantom series in the folder (made when missing) with the analyses stored through the
// file-system data source, the first one its default; the series' first file. The data source is
// released again. The phantom is 32 x 32 x 8 voxels, or a cube of the side given.
std::string WriteVolume(const std::string& folder, const std::vector<Analysis>& analyses, int side = 0);

// A PDF document of one page with the text, made by ps2pdf; false when ps2pdf is missing or fails.
bool WritePdf(const std::string& path, const std::string& text);
bool HavePdfMaker();

// An export medium as the viewer's USB export writes it, on a drive whose folder is named with a blank
// and a double quote: the programs of an installation of the test's own (small stand-ins unless a test
// sets m_Programs before SetUp), and the patients each test exports onto it. A test without a display
// skips.
class ExportedMedium : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override;
    void TearDown() override;

    // A phantom patient "patients/<name>" with the analyses, exported onto the medium; its volume's
    // folder on the medium.
    std::string ExportPatient(const std::string& name, const std::vector<Analysis>& analyses, int side = 0);
    // The medium's root, and a path below it.
    const std::string& Medium() const { return m_Medium; }
    std::string OnMedium(const std::string& path) const { return m_Medium + "/" + path; }

    ViewerTest::InstalledPrograms m_Programs;
    ViewerTest::DialogAnswers m_Dialogs;

private:
    std::string m_Medium;
    std::unique_ptr<ViewerTest::ExportInstallation> m_Installation;
    std::unique_ptr<ViewerTest::RemovableDrives> m_Drives;
};

} // namespace BrowserTest
