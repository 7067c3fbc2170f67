#pragma once

#include <wx/string.h>

#include <functional>
#include <memory>

class wxEventLoopBase;
class wxSizer;
class wxStaticText;
class wxWindow;
class wxWindowDisabler;

namespace Velo {

// The small dialog in the suite's style in which the GUI thread shows what it waits for (the archive
// server, the headers of a volume's files): its title, a line, its text and what the caller puts below,
// over the program's other windows, which take no input while it shows. Its events are run by the
// waiting thread (Yield), in the program's event loop or, before that one runs (at start-up), in one of
// its own. GUI thread.
class WaitDialog {
public:
    WaitDialog();
    ~WaitDialog();
    WaitDialog(const WaitDialog&) = delete;
    WaitDialog& operator=(const WaitDialog&) = delete;

    // Shows it, `below` adding what goes under the text to its column.
    void Show(const wxString& title, const wxString& text, const char* name,
              const std::function<void(wxWindow* dialog, wxSizer* column)>& below);
    // Runs the dialog's events of the categories (wxEVT_CATEGORY_...).
    void Yield(long categories);
    // Puts a line and a Cancel button at the foot of the dialog's column (called from `below`): the
    // button and Escape call `cancelled`.
    static void AddCancel(wxWindow* dialog, wxSizer* column, const std::function<void()>& cancelled);
    void Close();

    bool IsShown() const { return m_Dialog != nullptr; }
    wxStaticText* Text() const { return m_Text; }

private:
    wxWindow* m_Dialog = nullptr;
    wxStaticText* m_Text = nullptr;
    std::unique_ptr<wxWindowDisabler> m_Disabled;
    std::unique_ptr<wxEventLoopBase> m_OwnLoop;
};

} // namespace Velo
