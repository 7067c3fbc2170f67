/*
 * Checks where toolkit messages end up when they are redirected to a receiver or a file, and when
 * nothing is redirected. The output window and the warning display are global to the process, so
 * the fixture saves both and puts them back around each test. Messages come either from a real
 * toolkit error, which obeys the warning display, or from direct calls on the window, which do
 * not.
 */
#include "VisuCore/Diagnostics/ToolkitLog.h"
#include "VisuCore/Diagnostics/ILogReceiver.h"
#include "VisuCore/Diagnostics/LogCallback.h"

#include "ScopedTempDir.h"
#include "ToolkitMessages.h"

#include <gtest/gtest.h>
#include <vtkFileOutputWindow.h>
#include <vtkImageData.h>
#include <vtkObject.h>
#include <vtkOutputWindow.h>
#include <vtkSmartPointer.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Visualization::Core;

class Receiver : public ILogReceiver {
public:
    // Stores a copy of the text, so the pointer needs to be valid only during the call.
    void ReceiveText(const char* text) override { texts.emplace_back(text); }
    std::vector<std::string> texts;
};

// Whatever a test installs, the next one finds the toolkit's window and warning display as they were.
class ToolkitLog : public ::testing::Test {
protected:
    void SetUp() override {
        // The smart pointer holds a reference, which keeps the original window alive while a test
        // has another one installed.
        m_Window = vtkOutputWindow::GetInstance();
        m_Warnings = vtkObject::GetGlobalWarningDisplay();
        RemoveLogRedirection();
        // Removing a redirection switches the warnings off, so the saved value is set again
        // afterwards; it had to be read before the removal.
        vtkObject::SetGlobalWarningDisplay(m_Warnings);
    }

    void TearDown() override {
        // Comes first because it turns warnings off and leaves the installed window in place; the
        // two lines below undo both effects.
        RemoveLogRedirection();
        vtkOutputWindow::SetInstance(m_Window);
        vtkObject::SetGlobalWarningDisplay(m_Warnings);
    }

    // A toolkit error of a real object, as any filter reports it.
    static void RaiseToolkitError() {
        auto image = vtkSmartPointer<vtkImageData>::New();
        image->SetExtent(0, 1, 0, 1, 0, 0);
        image->AllocateScalars(VTK_UNSIGNED_CHAR, 1);
        // The extent covers indices 0 to 1 in x and y and 0 in z, so 5, 5, 5 lies outside and the
        // image reports an error.
        image->GetScalarPointer(5, 5, 5);
    }

private:
    vtkSmartPointer<vtkOutputWindow> m_Window;
    int m_Warnings = 0;
};

TEST_F(ToolkitLog, InstallingWithoutAReceiverChangesNothing) {
    // Starts with warnings off because a successful installation turns them on; a refused one that
    // did so would show up below.
    vtkObject::GlobalWarningDisplayOff();
    vtkOutputWindow* before = vtkOutputWindow::GetInstance();
    EXPECT_FALSE(InstallLogCallback(nullptr));
    EXPECT_FALSE(InstallFileLog(nullptr, false));
    EXPECT_FALSE(InstallFileLog("", true));
    EXPECT_EQ(vtkOutputWindow::GetInstance(), before);
    EXPECT_EQ(vtkObject::GetGlobalWarningDisplay(), 0);
    EXPECT_FALSE(IsToolkitLogRedirected());
}

TEST_F(ToolkitLog, AToolkitErrorReachesTheReceiverOnceAndNothingReachesStderr) {
    Receiver receiver;
    ASSERT_TRUE(InstallLogCallback(&receiver));
    // What the facade does when it is created.
    DisableToolkitWarningsUnlessRedirected();
    // The installed redirection is what keeps the warnings on here; without one the same call
    // turns them off.
    EXPECT_EQ(vtkObject::GetGlobalWarningDisplay(), 1);
    EXPECT_TRUE(vtkOutputWindow::GetInstance()->IsA("LogCallback"));

    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    RaiseToolkitError();
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "");
    EXPECT_EQ(out, "");
    // Exactly one text: the message must not arrive again through a second path.
    ASSERT_EQ(receiver.texts.size(), 1u);
    EXPECT_NE(receiver.texts[0].find("ERROR"), std::string::npos);
    EXPECT_NE(receiver.texts[0].find("vtkImageData"), std::string::npos);
}

TEST_F(ToolkitLog, EveryKindOfMessageReachesTheReceiver) {
    Receiver receiver;
    ASSERT_TRUE(InstallLogCallback(&receiver));
    vtkOutputWindow* window = vtkOutputWindow::GetInstance();
    // With prompting on, a plain toolkit window asks the user after a message whether to go on;
    // the redirecting window has to deliver all five without waiting for an answer.
    window->PromptUserOn();
    window->DisplayErrorText("error text");
    window->DisplayWarningText("warning text");
    window->DisplayGenericWarningText("generic text");
    window->DisplayDebugText("debug text");
    window->DisplayText("plain text");
    EXPECT_EQ(receiver.texts, (std::vector<std::string>{"error text", "warning text", "generic text",
                                                        "debug text", "plain text"}));
}

TEST_F(ToolkitLog, WithoutARedirectionTheFacadeSilencesTheToolkit) {
    vtkObject::GlobalWarningDisplayOn();
    DisableToolkitWarningsUnlessRedirected();
    EXPECT_EQ(vtkObject::GetGlobalWarningDisplay(), 0);
    // Turning the warnings on by hand does not count as a redirection, so the facade's call would
    // switch them off again.
    EnableToolkitWarnings(true);
    EXPECT_EQ(vtkObject::GetGlobalWarningDisplay(), 1);
    EXPECT_FALSE(IsToolkitLogRedirected());

    // Removing a redirection silences the toolkit, keeps its window and lets the facade switch it off.
    Receiver receiver;
    ASSERT_TRUE(InstallLogCallback(&receiver));
    vtkOutputWindow* installed = vtkOutputWindow::GetInstance();
    RemoveLogRedirection();
    EXPECT_FALSE(IsToolkitLogRedirected());
    EXPECT_EQ(vtkObject::GetGlobalWarningDisplay(), 0);
    EXPECT_EQ(vtkOutputWindow::GetInstance(), installed);
    // The window is still the redirecting one, but the warnings are off and the receiver has been
    // dropped, so the error reaches nobody.
    RaiseToolkitError();
    EXPECT_TRUE(receiver.texts.empty());
}

TEST_F(ToolkitLog, ACallbackWithoutReceiverSwallowsMessagesSilently) {
    // New returns an object with one reference and Take adopts it without adding another, so the
    // window is freed at the end of the test.
    auto window = vtkSmartPointer<LogCallback>::Take(LogCallback::New());
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    window->DisplayErrorText("lost");
    window->DisplayText("lost too");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(ToolkitLog, TheCallbackIsAToolkitOutputWindow) {
    auto window = vtkSmartPointer<LogCallback>::Take(LogCallback::New());
    // The toolkit's type names are plain class names without the namespace, and IsA compares
    // against these strings up the whole inheritance chain.
    EXPECT_STREQ(window->GetClassName(), "LogCallback");
    EXPECT_TRUE(window->IsA("LogCallback"));
    EXPECT_TRUE(window->IsA("vtkOutputWindow"));
    EXPECT_TRUE(window->IsA("vtkObject"));
    EXPECT_FALSE(window->IsA("vtkFileOutputWindow"));
    std::ostringstream revisions;
    window->CollectRevisions(revisions);
    // Only the class's own line is written; the base classes add none.
    EXPECT_EQ(revisions.str(), "LogCallback $Revision: 1.0 $\n");
}

TEST_F(ToolkitLog, AFileLogStartsANewFileOrAppendsToIt) {
    OrvaneTest::ScopedTempDir folder;
    const std::string path = folder.File("toolkit.log");
    // Content from before tells the two modes apart: a new file loses this line, append mode keeps
    // it at the start.
    OrvaneTest::WriteFile(path, "earlier run\n");

    ASSERT_TRUE(InstallFileLog(path.c_str(), false));
    EXPECT_TRUE(IsToolkitLogRedirected());
    EXPECT_EQ(vtkObject::GetGlobalWarningDisplay(), 1);
    ::testing::internal::CaptureStderr();
    RaiseToolkitError();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // The file is read while its window is still installed, which works because each message is
    // flushed.
    std::string text = OrvaneTest::ReadFile(path);
    EXPECT_EQ(text.find("earlier run"), std::string::npos);
    EXPECT_NE(text.find("vtkImageData"), std::string::npos);

    const std::string appended = folder.File("appended.log");
    OrvaneTest::WriteFile(appended, "earlier run\n");
    // Replaces the first file log directly, with no removal in between.
    ASSERT_TRUE(InstallFileLog(appended.c_str(), true));
    RaiseToolkitError();
    text = OrvaneTest::ReadFile(appended);
    EXPECT_EQ(text.rfind("earlier run\n", 0), 0u);
    EXPECT_NE(text.find("vtkImageData"), std::string::npos);
}

// Uses no fixture, so the helper alone is responsible for putting the window back when its scope
// ends.
TEST(ToolkitMessagesHelper, CapturesAndPutsBackTheWindow) {
    vtkOutputWindow* before = vtkOutputWindow::GetInstance();
    {
        VisuCoreTest::ToolkitMessages messages;
        vtkOutputWindow::GetInstance()->DisplayWarningText("seen");
        EXPECT_TRUE(messages.Contains("seen"));
    }
    EXPECT_EQ(vtkOutputWindow::GetInstance(), before);
}

} // namespace
