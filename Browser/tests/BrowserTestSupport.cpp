/*
 * Makes the material the browser's tests read: phantom volumes with stored analyses, one-page PDF
 * documents and a whole export medium. ExportPatient builds on WriteVolume, then opens the new
 * series again and runs the application's own USB export on it. Both work through the one data
 * source of IOWrapperManager, which they release once they are done. The fixture's SetUp must have
 * run before ExportPatient, since the export needs the installation, the drive and the dialog
 * answers made there.
 */
#include "BrowserTestSupport.h"

#include "Browser/BrowserReaders.h"

#include "App/Manager/AppManager.h"
#include "Core/Application/AppManager.h"
#include "Core/Context/VeloContext.h"
#include "DataSources/IOFSWrapper.h"
#include "DataSources/IOWrapperManager.h"
#include "DataSources/IOWrapperText.h"
#include "DataSources/ObjectDescription.h"

#include "ExternalTool.h"
#include "GuiTest.h"
#include "ScopedTempDir.h"

#include <algorithm>
#include <filesystem>

#include <wx/dialog.h>
#include <wx/mstream.h>

namespace BrowserTest {

namespace fs = std::filesystem;

// Returns an empty string as soon as the series, the data source or one of the analyses cannot be
// made. A side of 20 gives a cube of 20 x 20 x 20 voxels; 0 takes the phantom's default size.
std::string WriteVolume(const std::string& folder, const std::vector<Analysis>& analyses, int side) {
    Glimmer::RegisterVolumeReaders();
    const std::string first =
        side > 0 ? ViewerTest::WritePhantomSeries(folder, side, side, side) : ViewerTest::WritePhantomSeries(folder);
    int32_t mode = IOWrapperManager::FileSystem;
    if (first.empty() ||
        !IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(first), "Lumetra Imaging", "3.5.7.0"))
        return std::string();
    auto* source = dynamic_cast<IOWrapper::IOFSWrapper*>(IOWrapperManager::Instance().GetWrapper());
    for (std::size_t i = 0; source != nullptr && i < analyses.size(); ++i) {
        VeloContext context;
        // The viewer refers an analysis to the volume's series, as it opens only an analysis of it.
        context.CreateNew(source->GetSeriesUid());
        context.SetName(wxString::FromUTF8(analyses[i].name));
        context.SetComment(wxString::FromUTF8(analyses[i].comment));
        if (!analyses[i].volumeContext.empty())
            context.AddPart(wxString::FromUTF8(analyses[i].volumeContext), "VisuVolume", wxString(), wxString());
        wxMemoryOutputStream contents;
        context.SaveToStream(contents);
        // The input stream below reads this string's memory without copying it, so the string has
        // to live until the analysis is stored.
        const std::string text = IOWrapper::MemoryText(contents);
        wxMemoryInputStream stream(text.data(), text.size());
        IOWrapper::ObjectDescription description;
        description.Name = wxString::FromUTF8(analyses[i].name);
        description.Comment = wxString::FromUTF8(analyses[i].comment);
        wxString uid;
        // CreateAnalysis3D gives the uid that SetDefaultAnalysis3D needs, so the order is fixed.
        // With two analyses, the pass for i = 0 stores and sets the default, the pass for i = 1
        // only stores.
        if (!source->CreateAnalysis3D(stream, description, uid) || (i == 0 && !source->SetDefaultAnalysis3D(uid)))
            return std::string();
    }
    IOWrapperManager::Instance().Release();
    return first;
}

bool HavePdfMaker() {
    return OrvaneTest::HaveTool("ps2pdf");
}

bool WritePdf(const std::string& path, const std::string& text) {
    if (!HavePdfMaker())
        return false;
    fs::create_directories(fs::path(path).parent_path());
    const std::string source = path + ".ps";
    // The text stands inside a PostScript string, so it must hold no backslash and no unbalanced
    // parenthesis. It starts one inch from the left edge and ten inches up (72 and 720 points).
    OrvaneTest::WriteFile(source, "%!PS\n/Helvetica findfont 20 scalefont setfont\n72 720 moveto\n(" + text +
                                      ") show\nshowpage\n");
    const bool made = OrvaneTest::RunTool({"ps2pdf", source, path}, OrvaneTest::ToolErrors::Capture).Succeeded();
    fs::remove(source);
    // The size is asked only after a successful run, as file_size throws for a missing file.
    return made && fs::file_size(path) > 0;
}

void ExportedMedium::SetUp() {
    // The skip leaves only this function. A derived SetUp goes on after calling it and has to test
    // IsSkipped itself.
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no display";
    ViewerInstallation::SetUp();
    Glimmer::RegisterVolumeReaders();
    m_Medium = File("export \"medium\"");
    m_Installation = std::make_unique<ViewerTest::ExportInstallation>(File("install"), ConfigRoot(), m_Programs);
    m_Drives = std::make_unique<ViewerTest::RemovableDrives>(m_Medium);
    m_Dialogs.answer = [](wxDialog* dialog) {
        return dialog->GetName() == "ChooseVolumeDialog" ? ViewerTest::PressOk(dialog) : wxID_OK;
    };
}

void ExportedMedium::TearDown() {
    // GoogleTest calls TearDown after a skipped SetUp too; nothing was set up then, so nothing is
    // taken down.
    if (!g_GuiAvailable)
        return;
    // Events still queued are handled while the objects they may refer to exist.
    OrvaneTest::PumpEvents(20);
    IOWrapperManager::Instance().Release();
    m_Drives.reset();
    m_Installation.reset();
    // The application's singletons go after the drives and the installation, so that the next test
    // starts with new ones.
    Velo::AppManager::DeleteInstance();
    VeloCore::AppManager::DeleteInstance();
    ViewerInstallation::TearDown();
}

std::string ExportedMedium::ExportPatient(const std::string& name, const std::vector<Analysis>& analyses,
                                          int side) {
    const std::string patient = File("patients/" + name);
    const std::string first = WriteVolume(patient, analyses, side);
    int32_t mode = IOWrapperManager::FileSystem;
    if (first.empty() ||
        !IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(first), "Lumetra Imaging", "3.5.7.0"))
        return std::string();
    // The dialogs of earlier exports stay in the list, so the count before this one shows whether
    // it brought up any of its own.
    const std::size_t before = m_Dialogs.shown.size();
    const bool exported = Velo::AppManager::GetInstance().ExportToUSB(wxString::FromUTF8(patient));
    const std::vector<std::string> messages = m_Dialogs.Messages();
    // These checks do not end the function on failure, so the release below is reached in any
    // case.
    EXPECT_TRUE(exported) << name;
    EXPECT_GT(m_Dialogs.shown.size(), before);
    EXPECT_EQ(messages.empty() ? std::string() : messages.back(), "Export successfully completed.");
    IOWrapperManager::Instance().Release();
    return exported ? OnMedium("Data/" + name) : std::string();
}

} // namespace BrowserTest
