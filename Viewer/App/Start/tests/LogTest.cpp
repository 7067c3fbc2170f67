// The run's log file: the start and end records, the toolkit's log redirected into it, and nothing
// reaching the file logger once the release has destroyed it.
#include "App/Start/ApplicationStartUp.h"
#include "App/Start/VeloWxLogRedirection.h"

#include "App/Windows/MainFrame.h"
#include "DataSources/PersistenceLog.h"
#include "VisuCore/Diagnostics/Log.h"
#include "Visualization/Preferences/PreferencesFunctions.h"

#include "GuiTest.h"
#include "RecordingLogger.h"
#include "ViewerTestSupport.h"

#include <memory>

#include <wx/log.h>

using OrvaneTest::PumpEventsUntil;
using Velo::ApplicationStartUp;
using ViewerTest::RecordingLogger;

namespace {

class RunLog : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no display";
        ViewerInstallation::SetUp();
        m_StartUp = std::make_unique<ApplicationStartUp>(wxString::FromUTF8(ProgramFolder()));
    }
    void TearDown() override {
        if (m_StartUp)
            Exit();
        ViewerInstallation::TearDown();
    }
    void Exit() {
        if (Velo::MainFrame* frame = m_StartUp->GetMainFrame()) {
            frame->Destroy();
            PumpEventsUntil([this] { return m_StartUp->GetMainFrame() == nullptr; });
        }
        m_StartUp->Release();
        m_StartUp.reset();
    }
    std::string Log() const { return LogText(LogFolder()); }

    ViewerTest::DialogAnswers m_Dialogs;
    std::unique_ptr<ApplicationStartUp> m_StartUp;
};

// The redirection's forwarding, called as the toolkit calls it.
class OpenRedirection : public Velo::VeloWxLogRedirection {
public:
    using VeloWxLogRedirection::DoLogRecord;
    using VeloWxLogRedirection::VeloWxLogRedirection;
};

// The toolkit's log records, kept: the target a program has once the redirection is gone.
class LoggedTexts : public wxLog {
public:
    wxString texts;

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& text) override { texts += text + "\n"; }
};

} // namespace

TEST_F(RunLog, ARunIsFramedByItsStartAndEndRecords) {
    ASSERT_TRUE(m_StartUp->Run({"velo2-bellmoor", "-v", "--language=en"}));
    Exit();
    const std::string log = Log();
    for (const char* record :
         {"[Information] [MAIN] [] Entering application Lumetra Imaging v3.5.7\n",
          "[Information] [MAIN] [] With command line \n\targc:3\n\targv[0]:velo2-bellmoor\n\targv[1]:-v\n"
          "\targv[2]:--language=en\n",
          "[Information] [MAIN] [] From directory \"",
          "[Information] [MAIN] [] Exiting application Lumetra Imaging\n"})
        EXPECT_NE(log.find(record), std::string::npos) << record << "\nin\n" << log;
    EXPECT_LT(log.find("Entering application"), log.find("Exiting application"));
    EXPECT_EQ(log.rfind("[MAIN]"), log.find("[MAIN] [] Exiting")) << "the exit record is the last";
}

// "-l de" without a German catalogue beside the program: the run's log says the language is not
// installed and which interface shows instead (the run had gone on in English without a word).
TEST_F(RunLog, ALanguageAskedForWithoutItsCatalogueIsLogged) {
    ASSERT_TRUE(m_StartUp->Run({"velo2-bellmoor", "-v", "-l", "de"}));
    Exit();
    const std::string log = Log();
    EXPECT_NE(log.find("[Warning] [GUIAPPLICATION] [] The interface language de is not installed"), std::string::npos)
        << log;
}

TEST_F(RunLog, AToolkitErrorIsAnErrorRecordOfTheViewerWithoutABox) {
    ASSERT_TRUE(m_StartUp->Run({"velo2-bellmoor", "-v"}));
    const std::size_t dialogs = m_Dialogs.shown.size();
    wxLogError("The disk is full");
    wxLogTrace("velo", "a trace record");
    wxLog::FlushActive();
    EXPECT_EQ(m_Dialogs.shown.size(), dialogs) << "no box";
    const std::string log = Log();
    EXPECT_NE(log.find("[Error] [] [VELO] The disk is full"), std::string::npos) << log;
    EXPECT_EQ(log.find("a trace record"), std::string::npos);
}

TEST_F(RunLog, TextsInAnyScriptComeThroughWhole) {
    ASSERT_TRUE(m_StartUp->Run({"velo2-bellmoor", "-v"}));
    const wxString greek = wxString::FromUTF8("\xce\x91\xce\xb8\xce\xae\xce\xbd\xce\xb1 \xe2\x80\x94 "
                                              "\xcf\x86\xce\xac\xce\xba\xce\xb5\xce\xbb\xce\xbf\xcf\x82");
    wxLogWarning(greek);
    EXPECT_NE(Log().find("[Warning] [] [VELO] " + std::string(greek.utf8_str())), std::string::npos) << Log();
}

TEST_F(RunLog, NothingReachesTheFileLoggerOnceTheReleaseHasDestroyedIt) {
    ASSERT_TRUE(m_StartUp->Run({"velo2-bellmoor", "-v"}));
    Exit();
    const std::string atExit = Log();
    // Every road that led to the logger during the run: the toolkit's log, the visualization library's
    // callback and its diagnostic log, the data sources' log. Any of them still reaching the destroyed
    // logger is a use after free.
    auto* texts = new LoggedTexts();
    wxLog* previous = wxLog::SetActiveTarget(texts);
    wxLogError("after the exit");
    wxLog::SetActiveTarget(previous);
    EXPECT_TRUE(texts->texts.Contains("after the exit"))
        << "the toolkit's record went to the toolkit's target";
    delete texts;
    Visualization::TraceRecord("after the exit");
    Processing3D::Log::Instance()->Warning("after the exit");
    IOWrapper::PersistenceLog::Instance().Print(1, "after the exit");
    EXPECT_EQ(Log(), atExit);
}

TEST(LogRedirection, EachToolkitLevelGoesToItsEntryPointAsUtf8) {
    RecordingLogger logger;
    wxLog* previous = wxLog::SetActiveTarget(nullptr);
    auto* redirection = new OpenRedirection(&logger);
    EXPECT_EQ(wxLog::GetActiveTarget(), redirection);
    wxLog::SetActiveTarget(previous);
    const struct Case {
        wxLogLevel level;
        int severity;
    } cases[] = {{wxLOG_FatalError, 0}, {wxLOG_Error, 1}, {wxLOG_Warning, 2}, {wxLOG_Message, 4},
                 {wxLOG_Status, 4},     {wxLOG_Info, 3},  {wxLOG_Debug, 4},   {wxLOG_Progress, 4},
                 {wxLOG_User + 3, 4},   {wxLOG_Trace, -1}};
    for (const Case& c : cases) {
        logger.entries.clear();
        redirection->DoLogRecord(c.level, wxString::FromUTF8("\xc3\xa9t\xc3\xa9 \xce\xb1"),
                                 wxLogRecordInfo());
        if (c.severity < 0) {
            EXPECT_TRUE(logger.entries.empty()) << c.level;
            continue;
        }
        ASSERT_EQ(logger.entries.size(), 1u) << c.level;
        EXPECT_EQ(logger.entries[0].GetSeverity(), c.severity) << c.level;
        EXPECT_EQ(logger.entries[0].GetContext(), "VELO");
        EXPECT_EQ(logger.entries[0].GetSource(), "");
        EXPECT_EQ(logger.entries[0].GetMessage(), "\xc3\xa9t\xc3\xa9 \xce\xb1");
    }
    delete redirection;

    wxLog* before = wxLog::GetActiveTarget();
    auto* none = new Velo::VeloWxLogRedirection(nullptr);
    EXPECT_EQ(wxLog::GetActiveTarget(), before) << "without a logger nothing is installed";
    delete none;
}
