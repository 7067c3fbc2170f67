/*
 * Switches the toolkit's messages from its default output to a host receiver or a file. Both
 * routes pass through Redirect, which installs the window, turns warnings on and sets a
 * process-wide flag. That flag is what keeps DisableToolkitWarningsUnlessRedirected from silencing
 * a redirection in use. A receiver stays installed through a token, held by the caller of
 * RedirectToolkitLog or here for InstallLogCallback.
 */
#include "VisuCore/Diagnostics/ToolkitLog.h"

#include "VisuCore/Application/VisuCoreServices.h"
#include "VisuCore/Diagnostics/LogCallback.h"

#include <vtkFileOutputWindow.h>
#include <vtkLogger.h>
#include <vtkSmartPointer.h>

#include <atomic>

namespace Visualization::Core {

namespace {

// The flag is atomic because it can be set and read from different threads.
std::atomic<bool>& Redirected() {
    static std::atomic<bool> redirected{false};
    return redirected;
}

// The receiver InstallLogCallback set.
Orvane::ServiceToken& SetterInstallation() {
    static Orvane::ServiceToken token;
    return token;
}

// The toolkit's own logger writes errors and warnings to stderr beside its output window; a
// redirection is meant to be their only way out.
void Redirect(vtkOutputWindow* window) {
    vtkLogger::SetStderrVerbosity(vtkLogger::VERBOSITY_OFF);
    // The toolkit takes its own reference to the window, so the caller's smart pointer may let go
    // afterwards.
    vtkOutputWindow::SetInstance(window);
    vtkObject::GlobalWarningDisplayOn();
    Redirected() = true;
}

} // namespace

Orvane::ServiceToken RedirectToolkitLog(ILogReceiver* receiver) {
    if (!receiver) {
        return Orvane::ServiceToken();
    }
    vtkOutputWindow* current = vtkOutputWindow::GetInstance();
    // A LogCallback already in place is reused; only the receiver behind it changes.
    if (current == nullptr || !current->IsA("LogCallback")) {
        // Take adopts the reference New() returns; an ordinary assignment would add a second one
        // and leak the window.
        vtkSmartPointer<LogCallback> window = vtkSmartPointer<LogCallback>::Take(LogCallback::New());
        if (!window) {
            return Orvane::ServiceToken();
        }
        Redirect(window);
    } else {
        Redirect(current);
    }
    return CoreServices::ToolkitLogReceiver().Install(receiver);
}

bool InstallLogCallback(ILogReceiver* receiver) {
    if (!receiver) {
        return false;
    }
    // A null receiver has returned by now, so it leaves the earlier installation in place.
    SetterInstallation().Release();
    SetterInstallation() = RedirectToolkitLog(receiver);
    return SetterInstallation().IsInstalled();
}

bool InstallFileLog(const char* fileName, bool append) {
    if (!fileName || !*fileName) {
        return false;
    }
    vtkSmartPointer<vtkFileOutputWindow> window =
        vtkSmartPointer<vtkFileOutputWindow>::Take(vtkFileOutputWindow::New());
    if (!window) {
        return false;
    }
    window->SetFileName(fileName);
    window->SetAppend(append);
    window->FlushOn();
    Redirect(window);
    return true;
}

// The output window itself stays set; warnings are silenced, the flag falls and the receiver
// installed here is released. A token from RedirectToolkitLog remains its holder's to release.
void RemoveLogRedirection() {
    vtkObject::GlobalWarningDisplayOff();
    Redirected() = false;
    SetterInstallation().Release();
}

void EnableToolkitWarnings(bool on) {
    vtkObject::SetGlobalWarningDisplay(on ? 1 : 0);
}

void DisableToolkitWarningsUnlessRedirected() {
    if (!Redirected()) {
        vtkObject::GlobalWarningDisplayOff();
    }
}

bool IsToolkitLogRedirected() {
    return Redirected();
}

} // namespace Visualization::Core
