/*
 * Supplies the film composer's dialogs through the interfaces that the controls ask for. Only the
 * text magnifier is real: a small adapter owns the dialog and forwards each call to it. The other
 * requests answer with a null pointer or a cancel.
 */
#include "FcLib/Windows/WindowDialogs.h"

#include <wx/defs.h>

#include "FcLib/Windows/TextMagnifier.h"

namespace FcLib {

namespace {

// The dialog behind the seam's interface; the dialog goes with it.
class TextMagnifierDialog : public ITextMagnifier {
public:
    TextMagnifierDialog(wxWindow* parent, const wxString& title, const wxString& name)
        : m_Dialog(new TextMagnifier(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, name)) {}
    // Deletes the dialog at once instead of queueing it with Destroy(), so pointers taken from it
    // must not be used after the adapter is released.
    ~TextMagnifierDialog() override { delete m_Dialog; }
    void LoadFrame(ParameterFrameText* frame) override { m_Dialog->LoadFrame(frame); }
    ParameterFrameText* GetEditedFrame() override { return m_Dialog->GetEditedFrame(); }
    int ShowModal() override { return m_Dialog->ShowModal(); }

private:
    TextMagnifier* m_Dialog;
};

} // namespace

std::unique_ptr<ITextMagnifier> MakeTextMagnifierDialog(wxWindow* parent, const wxString& title,
                                                        const wxString& name) {
    return std::make_unique<TextMagnifierDialog>(parent, title, name);
}

std::unique_ptr<IImagesSelector> WindowDialogs::MakeImagesSelector(wxWindow*, std::shared_ptr<ImageContainer>,
                                                                   const wxString&, const wxPoint&, const wxSize&,
                                                                   const wxString&) {
    // Callers must test for null before using the result.
    return nullptr;
}

std::unique_ptr<IImageMagnifier> WindowDialogs::MakeImageMagnifier(wxWindow*, const wxString&, const wxString&) {
    return nullptr;
}

std::unique_ptr<ITextMagnifier> WindowDialogs::MakeTextMagnifier(wxWindow* parent, const wxString& title,
                                                                 const wxString& name) {
    return MakeTextMagnifierDialog(parent, title, name);
}

// The path is emptied even though the answer is cancel: a caller passing "before" gets back "" and
// wxID_CANCEL, so it must keep its own copy of an earlier path.
int WindowDialogs::ChooseFile(wxWindow*, const wxString&, const wxString&, const wxString&, wxString& path) {
    path.clear();
    return wxID_CANCEL;
}

} // namespace FcLib
