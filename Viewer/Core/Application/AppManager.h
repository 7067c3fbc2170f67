#pragma once

#include "Core/Application/IAppManager.h"

#include <cstdarg>
#include <string>

namespace VeloCore {

// The process-wide holder through which the core reaches the program's windows: it forwards each call
// to the attached IAppManager (not owned) and, while none is attached, does nothing and answers 0 or
// empty texts. Made by the first GetInstance (at the latest when the program's manager attaches
// itself), destroyed by DeleteInstance at the program's end. Its construction writes TIFF files of the
// application uncompressed from then on. GUI thread, except Log (any thread).
class AppManager {
public:
    static AppManager& GetInstance();
    static void DeleteInstance();

    virtual ~AppManager();
    AppManager(const AppManager&) = delete;
    AppManager& operator=(const AppManager&) = delete;

    void SetAppManager(IAppManager* manager);
    IAppManager* GetAppManager() const { return m_Manager; }

    virtual void ShowScalpelDialog(VeloParameters& parameters);
    virtual void GetVersion(int& major, int& minor, int& build, int& revision);
    virtual wxString GetCompanyShortName();
    virtual void GetReleaseDate(int& year, int& month, int& day);
    virtual wxString GetApplicationKey();

    void ShowSlicingDialog(VeloParameters& parameters, VeloParameter& slicing);
    void SetSlicingPresets(const SlicingTool::Presets& presets);
    void ShowColourSetManager(VeloParameters& parameters, VeloParam3DAdjustment& adjustment);
    void ShowWindowingPresetManager(VeloParameters& parameters, VeloParamImageAdjustment& adjustment);
    void ShowScoutDialog(VeloParameters& parameters, VeloParamScoutTool& scout);
    int GetBrandingKind();
    wxString GetProductName();
    wxString GetVersionString(int components);
    wxString GetApplicationTitle();
    // The attached manager's box; wxID_CANCEL without one.
    int ShowMessageBox(const wxString& text, const wxString& caption, long style, bool overTopWindow);
    // On with the text as the status; off with the translated "Ready".
    void SetCreationMode(bool on, const wxString& text);
    void CloseTopWindow();
    // False without an attached manager.
    bool IsTopWindowRightToLeft();

    // printf-style text, cut to 2047 bytes, written to the attached manager's logger as one entry of
    // source "COREAPPLICATION" with the severity (1 error, 2 warning, 3 information); nothing without
    // an attached manager.
    void Log(int severity, const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 3, 4)))
#endif
        ;

private:
    AppManager();

    IAppManager* m_Manager = nullptr;
};

// printf-style text formatted into a buffer of 2048 bytes: longer texts are cut to 2047 bytes.
std::string FormatLogText(const char* format, va_list arguments);

} // namespace VeloCore
