// The viewer's start-up run in the test's process, its dialogs answered by the hook, on a series whose
// headers' reads can have no memory (AllocationFaults: every allocation of the threads but the test's
// fails, as under an address-space limit): the start ends with its box telling that lack.
#include "App/Start/ApplicationStartUp.h"

#include "Tools/Services/ToolDialogs.h"
#include "App/Views/VeloViewServices.h"

#include "AllocationFaults.h"
#include "GuiTest.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class StartUpMemory : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no display";
        ViewerInstallation::SetUp();
        m_ToolsToken = Velo::Services::ViewerDialogs().Install(&m_Tools);
    }
    void TearDown() override {
        ViewerTest::CloseViewer(m_StartUp);
        m_ToolsToken.Release();
        ViewerInstallation::TearDown();
    }

    ViewerTest::DialogAnswers m_Dialogs;
    Velo::ToolDialogs m_Tools;
    Orvane::ServiceToken m_ToolsToken;
    std::unique_ptr<Velo::ApplicationStartUp> m_StartUp;
};

std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A series of 24 slices, read on the worker threads while the start waits, as it reads every series of
// more than a few: the start ends with the box of invalid input naming the file and the memory the
// opening could not have, with the megabytes free, and the folder is left as it was. The reading
// thread's exception had ended the program.
TEST_F(StartUpMemory, AnInputWhoseHeadersCannotHaveMemoryEndsTheStartWithItsBoxTellingThatLack) {
    const std::string first = WritePhantom(File("patient"), 32, 32, 24);
    ASSERT_FALSE(first.empty());
    const std::string folder = std::filesystem::path(first).parent_path().string();
    const std::vector<std::string> before = Listing(folder);
    m_StartUp = std::make_unique<Velo::ApplicationStartUp>(wxString::FromUTF8(ProgramFolder()));
    const std::vector<wxString> arguments{"velo2-bellmoor", wxString::FromUTF8(first)};
    bool started = true;
    {
        const OrvaneTest::OtherThreadsFail failing;
        started = m_StartUp->Run(arguments);
    }
    EXPECT_FALSE(started);
    const std::vector<std::string> messages = m_Dialogs.Messages();
    ASSERT_EQ(messages.size(), 1u);
    const std::string told = "Invalid input data, aborting.\n" + first + "\nnot enough memory for this volume: ";
    EXPECT_EQ(messages.front().rfind(told, 0), 0u) << messages.front();
    EXPECT_EQ(messages.front().find(" MB free", told.size()), messages.front().size() - 8) << messages.front();
    EXPECT_EQ(Listing(folder), before) << "the start wrote into the volume's folder";
}

} // namespace
