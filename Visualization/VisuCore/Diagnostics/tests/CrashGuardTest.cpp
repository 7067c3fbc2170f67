/*
 * Puts the crash guard through its three duties: collecting errors of watched toolkit objects and
 * throwing them on request, undoing its observers and fault handler when it leaves scope, and
 * naming its section when the process dies. A small toolkit object that raises an error on demand
 * plays the failing pipeline stage.
 */
#include "VisuCore/Diagnostics/CrashGuard.h"
#include "VisuCore/Base/VisuExceptions.h"

#include "Win32/AccessViolation.h"

#include <vtkCommand.h>
#include <vtkObject.h>
#include <vtkObjectFactory.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace {

// Reports a toolkit error on itself when asked.
class FailingStage : public vtkObject {
public:
    static FailingStage* New();
    vtkTypeMacro(FailingStage, vtkObject);
    void Fail(const char* why) { vtkErrorMacro(<< why); }
};
vtkStandardNewMacro(FailingStage);

TEST(CrashGuard, AToolkitErrorOnAWatchedObjectBecomesAnExceptionInsteadOfOutput) {
    auto stage = vtkSmartPointer<FailingStage>::New();
    Visualization::CrashGuard guard("3D rendering");
    guard.Watch(stage);
    // A null object is accepted and leaves the guard without an error, as the next line checks.
    guard.Watch(nullptr);
    EXPECT_NO_THROW(guard.ThrowOnToolkitError());
    testing::internal::CaptureStderr();
    stage->Fail("no OpenGL context");
    stage->Fail("second error");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(guard.HasToolkitError());
    EXPECT_NE(guard.GetToolkitError().find("no OpenGL context"), std::string::npos);
    try {
        guard.ThrowOnToolkitError();
        FAIL() << "no exception";
    } catch (const Visualization::CustomException& error) {
        // Searching backwards from position 0 can match only at the start, so 0 means the section
        // name is a prefix.
        EXPECT_EQ(std::string(error.what()).rfind("3D rendering: ", 0), 0u) << error.what();
    }
}

TEST(CrashGuard, WatchingEndsWithTheGuardAndSurvivesTheObject) {
    auto stage = vtkSmartPointer<FailingStage>::New();
    {
        Visualization::CrashGuard guard("arch");
        guard.Watch(stage);
        // Declared after the guard, so it is destroyed first: the guard's destructor must cope
        // with a watched object that is already gone.
        auto shortLived = vtkSmartPointer<FailingStage>::New();
        guard.Watch(shortLived);
        EXPECT_TRUE(Platform::Win32::IsAccessViolationHandlerInstalled());
    }
    EXPECT_FALSE(stage->HasObserver(vtkCommand::ErrorEvent));
    EXPECT_FALSE(Platform::Win32::IsAccessViolationHandlerInstalled());
}

TEST(CrashGuardDeathTest, AFaultInsideTheGuardIsLoggedWithItsSection) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Visualization::CrashGuard guard("automatic arch");
            raise(SIGSEGV);
        },
        "Fatal access violation during automatic arch");
}

} // namespace
