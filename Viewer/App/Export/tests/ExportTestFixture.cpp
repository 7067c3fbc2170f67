/*
 * Builds and dismantles the world an export test runs in, and makes the patient only when a test
 * first asks for it. That first request also records the series UID, which the folder listing
 * later replaces with a fixed word so that expected trees can be literal text.
 */
#include "ExportTestFixture.h"

#include "App/Export/ExportCD.h"
#include "App/Export/ExportManager.h"
#include "App/Manager/AppManager.h"
#include "Core/Application/AppManager.h"
#include "DataSources/IOFSWrapper.h"
#include "DataSources/IOWrapperManager.h"
#include "DataSources/ObjectDescription.h"
#include "Win32/TemporaryFile.h"

#include "GuiTest.h"
#include "ScopedTempDir.h"

#include <filesystem>

#include <wx/mstream.h>

const char* const ExportFixture::AnalysisText = "<vantel><VeloContext Uid=\"exported\"/></vantel>";

void ExportFixture::SetUp() {
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no display";
    ViewerInstallation::SetUp();
    m_Installation = std::make_unique<ViewerTest::ExportInstallation>(File("install"), ConfigRoot());
    Velo::AppManager::GetInstance().SetLogger(&m_Log);
}

// GoogleTest calls this even after SetUp has skipped, so the display check is repeated to avoid
// dismantling what was never set up.
void ExportFixture::TearDown() {
    if (!g_GuiAvailable)
        return;
    OrvaneTest::PumpEvents(20);
    VeloCore::ExportCD::SetSleep(nullptr);
    Platform::Win32::TemporaryFile::SetWriteCapacity(nullptr);
    IOWrapperManager::Instance().Release();
    m_Installation.reset();
    // This manager holds the address of m_Log, so it is deleted while the fixture's members still
    // exist.
    Velo::AppManager::DeleteInstance();
    VeloCore::AppManager::DeleteInstance();
    ViewerInstallation::TearDown();
}

const std::string& ExportFixture::Patient() {
    // The path doubles as the "already made" mark and is set before the checks below, so a failed
    // creation is not retried.
    if (!m_Patient.empty())
        return m_Patient;
    m_Patient = File("patients/Doe");
    const std::string first = WritePhantom(m_Patient);
    int32_t mode = IOWrapperManager::FileSystem;
    EXPECT_TRUE(IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(first), "Lumetra Imaging", "3.5.7.0"));
    auto* source = dynamic_cast<IOWrapper::IOFSWrapper*>(IOWrapperManager::Instance().GetWrapper());
    EXPECT_NE(source, nullptr);
    if (source != nullptr) {
        m_SeriesUid = std::string(source->GetSeriesUid().utf8_str());
        const std::string text = AnalysisText;
        // The stream reads from text's own buffer without copying it, so text must outlive the
        // stream.
        wxMemoryInputStream content(text.data(), text.size());
        wxString uid;
        EXPECT_TRUE(source->CreateAnalysis3D(content, IOWrapper::ObjectDescription(), uid));
        EXPECT_TRUE(source->SetDefaultAnalysis3D(uid));
    }
    return m_Patient;
}

std::vector<std::string> ExportFixture::Logged(int severity) const {
    std::vector<std::string> messages;
    for (const auto& entry : m_Log.entries)
        if (entry.GetSeverity() == severity)
            messages.push_back(entry.GetMessage());
    return messages;
}

std::string ExportFixture::Tree(const std::string& folder) const {
    std::string text = OrvaneTest::FolderTree(folder);
    // An empty UID would match at position 0 forever, hence the test before find. With UID "1.2",
    // "1.2/1.2.dcm" becomes "<series>/<series>.dcm".
    for (std::size_t at; !m_SeriesUid.empty() && (at = text.find(m_SeriesUid)) != std::string::npos;)
        text.replace(at, m_SeriesUid.size(), "<series>");
    return text;
}
