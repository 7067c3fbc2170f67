/*
 * Passes the core's requests on to one attached manager through a single process-wide object, with
 * a neutral answer when none is attached. Each forwarding method checks the same raw pointer, so
 * whoever attaches a manager must keep it alive or detach it first. The lock covers only making
 * and destroying the object, so attaching and detaching must happen while no other thread logs.
 */
#include "Core/Application/AppManager.h"

#include "FileUtils/ILogger.h"
#include "Image/NxImageSettings.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>

namespace VeloCore {
namespace {

std::unique_ptr<AppManager>& Instance() {
    static std::unique_ptr<AppManager> instance;
    return instance;
}

// The holder is first asked for on any thread (the browser's scan reads analyses on the worker pool):
// made under a lock, once.
std::mutex& InstanceLock() {
    // The language guarantees that a local static is initialised once even when several threads
    // arrive together, so the lock itself needs no other guard.
    static std::mutex lock;
    return lock;
}

} // namespace

// A negative result means a formatting error and gives an empty text. A text of 3000 characters
// makes vsnprintf return 3000 yet leaves 2047 and the terminator in the buffer, so that count must
// not be used as the length. The argument list is used up afterwards; a caller needing it again
// must copy it first.
std::string FormatLogText(const char* format, va_list arguments) {
    char buffer[2048];
    const int written = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    return written < 0 ? std::string() : std::string(buffer);
}

// The lock is released on return and does not protect the reference from a later DeleteInstance.
AppManager& AppManager::GetInstance() {
    const std::lock_guard<std::mutex> lock(InstanceLock());
    std::unique_ptr<AppManager>& instance = Instance();
    if (!instance)
        instance.reset(new AppManager());
    return *instance;
}

// The attached manager is not destroyed. A later GetInstance makes a new holder with no manager
// attached.
void AppManager::DeleteInstance() {
    const std::lock_guard<std::mutex> lock(InstanceLock());
    Instance().reset();
}

AppManager::AppManager() {
    NxSetTiffCompression(0);
}

AppManager::~AppManager() = default;

// Passing null detaches the manager and brings back the neutral answers.
void AppManager::SetAppManager(IAppManager* manager) {
    m_Manager = manager;
}

void AppManager::ShowScalpelDialog(VeloParameters& parameters) {
    if (m_Manager != nullptr)
        m_Manager->ShowScalpelDialog(parameters);
}

void AppManager::GetVersion(int& major, int& minor, int& build, int& revision) {
    // Zeroed first, so the caller's variables are defined even without a manager.
    major = minor = build = revision = 0;
    if (m_Manager != nullptr)
        m_Manager->GetVersion(major, minor, build, revision);
}

wxString AppManager::GetCompanyShortName() {
    return m_Manager != nullptr ? m_Manager->GetCompanyShortName() : wxString();
}

void AppManager::GetReleaseDate(int& year, int& month, int& day) {
    year = month = day = 0;
    if (m_Manager != nullptr)
        m_Manager->GetReleaseDate(year, month, day);
}

wxString AppManager::GetApplicationKey() {
    return m_Manager != nullptr ? m_Manager->GetApplicationKey() : wxString();
}

void AppManager::ShowSlicingDialog(VeloParameters& parameters, VeloParameter& slicing) {
    if (m_Manager != nullptr)
        m_Manager->ShowSlicingDialog(parameters, slicing);
}

void AppManager::SetSlicingPresets(const SlicingTool::Presets& presets) {
    if (m_Manager != nullptr)
        m_Manager->SetSlicingPresets(presets);
}

void AppManager::ShowColourSetManager(VeloParameters& parameters, VeloParam3DAdjustment& adjustment) {
    if (m_Manager != nullptr)
        m_Manager->ShowColourSetManager(parameters, adjustment);
}

void AppManager::ShowWindowingPresetManager(VeloParameters& parameters,
                                            VeloParamImageAdjustment& adjustment) {
    if (m_Manager != nullptr)
        m_Manager->ShowWindowingPresetManager(parameters, adjustment);
}

void AppManager::ShowScoutDialog(VeloParameters& parameters, VeloParamScoutTool& scout) {
    if (m_Manager != nullptr)
        m_Manager->ShowScoutDialog(parameters, scout);
}

int AppManager::GetBrandingKind() {
    return m_Manager != nullptr ? m_Manager->GetBrandingKind() : 0;
}

wxString AppManager::GetProductName() {
    return m_Manager != nullptr ? m_Manager->GetProductName() : wxString();
}

wxString AppManager::GetVersionString(int components) {
    return m_Manager != nullptr ? m_Manager->GetVersionString(components) : wxString();
}

wxString AppManager::GetApplicationTitle() {
    return m_Manager != nullptr ? m_Manager->GetApplicationTitle() : wxString();
}

int AppManager::ShowMessageBox(const wxString& text, const wxString& caption, long style, bool overTopWindow) {
    // Without a manager nobody can be asked, so a caller waiting for consent gets a cancel instead
    // of an OK.
    return m_Manager != nullptr ? m_Manager->ShowMessageBox(text, caption, style, overTopWindow) : wxID_CANCEL;
}

void AppManager::SetCreationMode(bool on, const wxString& text) {
    if (m_Manager != nullptr) {
        // The text is ignored when switching off.
        m_Manager->SetCreationMode(on, on ? text : wxGetTranslation(wxS("Ready")));
    }
}

void AppManager::CloseTopWindow() {
    if (m_Manager != nullptr) {
        m_Manager->CloseTopWindow();
    }
}

bool AppManager::IsTopWindowRightToLeft() {
    return m_Manager != nullptr && m_Manager->IsTopWindowRightToLeft();
}

void AppManager::Log(int severity, const char* format, ...) {
    // Checked before any formatting, so a message costs next to nothing while no manager is
    // attached.
    if (m_Manager == nullptr || format == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    const std::string text = FormatLogText(format, arguments);
    // Must run in this function, before it returns, to match va_start; the text is already a
    // separate string by then.
    va_end(arguments);
    m_Manager->GetLogger().Write(Foundations::TraceLog::LogEntry("COREAPPLICATION", "", text, severity),
                                 Foundations::TraceLog::DefaultVerbosity);
}

} // namespace VeloCore
