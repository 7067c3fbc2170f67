#pragma once

#include "Core/Slicing/Presets.h"

#include <wx/string.h>

class VeloParameter;
class VeloParameters;
class VeloParam3DAdjustment;
class VeloParamImageAdjustment;
class VeloParamScoutTool;

namespace Foundations::TraceLog {
class ILogger;
}

namespace VeloCore {

// What the core code (parameter sections, views, tools, the context document) asks of the program's
// windows: the dialogs it opens, the product's identity and version, and the logger. The windowed
// program implements it (Velo::AppManager) and attaches it to the holder (AppManager); the core never
// sees a window class. GUI thread, except the logger, which any thread may write to.
class IAppManager {
public:
    virtual void ShowSlicingDialog(VeloParameters& parameters, VeloParameter& slicing) = 0;
    virtual void SetSlicingPresets(const SlicingTool::Presets& presets) = 0;
    virtual void ShowColourSetManager(VeloParameters& parameters, VeloParam3DAdjustment& adjustment) = 0;
    virtual void ShowWindowingPresetManager(VeloParameters& parameters,
                                            VeloParamImageAdjustment& adjustment) = 0;
    virtual void ShowScoutDialog(VeloParameters& parameters, VeloParamScoutTool& scout) = 0;
    virtual void ShowScalpelDialog(VeloParameters& parameters) = 0;
    // 1 for the former brand, else 0.
    virtual int GetBrandingKind() = 0;
    virtual wxString GetProductName() = 0;
    virtual void GetVersion(int& major, int& minor, int& build, int& revision) = 0;
    // The version's first `components` numbers (at least one, at most four) joined by ".".
    virtual wxString GetVersionString(int components) = 0;
    virtual void GetReleaseDate(int& year, int& month, int& day) = 0;
    virtual wxString GetCompanyShortName() = 0;
    virtual wxString GetCompanyName() = 0;
    virtual wxString GetApplicationName() = 0;
    virtual wxString GetApplicationKey() = 0;
    virtual wxString GetApplicationTitle() = 0;

    // A modal message box with the style's buttons and icon (wxOK, wxICON_EXCLAMATION...), centred, over
    // the application's top window or without a parent; the box's answer (wxID_OK...).
    virtual int ShowMessageBox(const wxString& text, const wxString& caption, long style, bool overTopWindow) = 0;
    // Creation mode on or off for the floating view windows and the main frame, with the status text
    // to show.
    virtual void SetCreationMode(bool on, const wxString& statusText) = 0;
    // Asks the application's top window to close; its handlers may veto it.
    virtual void CloseTopWindow() = 0;
    // Whether the application's top window lays itself out right to left; false without one.
    virtual bool IsTopWindowRightToLeft() = 0;

    // The logger the implementation holds (never null while it is attached).
    virtual Foundations::TraceLog::ILogger& GetLogger() = 0;

protected:
    ~IAppManager() = default;
};

} // namespace VeloCore
