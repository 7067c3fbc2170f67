#pragma once

#include <wx/string.h>

namespace FcLib {

// The user settings the suite's programs share, as the film composer reads them: the view orientation
// that decides how 2D images are labelled and flipped, and the interface and help languages. Read
// through the viewer's settings stores (the INI files beside the program when the viewer uses them,
// else the registry: the user's first, the machine's where the user's has no value), so that prints
// label sides by the conventions the views use. Each value is read on its own: a key the user's store
// lacks is taken from the machine's. Only reads; made on the GUI thread, on the stack, when needed.
class GlobalShared_UserParams {
public:
    GlobalShared_UserParams();
    ~GlobalShared_UserParams();

    // The three switches (front to back true, head to feet false, left to right true when unset);
    // whether the view orientation was read (always after construction).
    bool GetViewOrientation(bool& frontToBack, bool& headToFeet, bool& leftToRight) const;
    // The language ("en" when unset); whether a store held one.
    bool GetApplicationLanguage(wxString& language) const;
    bool GetHelpLanguage(wxString& language) const;

private:
    void ReadViewOrientation();
    void ReadLanguages();

    bool m_ApplicationLanguageFound = false;
    bool m_HelpLanguageFound = false;
    bool m_ViewOrientationRead = false;
    bool m_FrontToBack = true;
    bool m_HeadToFeet = false;
    bool m_LeftToRight = true;
    wxString m_ApplicationLanguage;
    wxString m_HelpLanguage;
};

} // namespace FcLib
