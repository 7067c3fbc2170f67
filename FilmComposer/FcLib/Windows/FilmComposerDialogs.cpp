/*
 * Makes the dialogs that the control tree asks for through interfaces and wraps each in a small
 * handle owned by the caller. A handle forwards its calls to the live dialog and destroys it when
 * it goes, so settings go in before ShowModal and results are read after it, while the handle
 * still exists. The file chooser needs no handle: it runs to its end within one call and gives
 * back the answer and the path.
 */
#include "FcLib/Windows/FilmComposerDialogs.h"

#include "FcLib/Windows/ImageMagnifier.h"
#include "FcLib/Windows/ImagesSelector.h"
#include "FcLib/Windows/TextMagnifier.h"

#include <wx/filedlg.h>

namespace FcLib {

namespace {

// The magnifier dialog as the image control opens it; the dialog goes with it.
class ImageMagnifierHandle : public IImageMagnifier {
public:
    // The dialog must not be null: the handle takes it over and uses it unchecked, down to the
    // destructor.
    explicit ImageMagnifierHandle(ImageMagnifier* dialog) : m_Dialog(dialog) {}
    // Destroy is the wxWidgets way to end a top-level window: the deletion waits until pending
    // events are handled, where a plain delete could leave events aimed at a dead window.
    ~ImageMagnifierHandle() override { m_Dialog->Destroy(); }
    // A copy would destroy the same dialog twice.
    ImageMagnifierHandle(const ImageMagnifierHandle&) = delete;
    ImageMagnifierHandle& operator=(const ImageMagnifierHandle&) = delete;

    void SetImage(ParameterFrameImage* frame, int index) override { m_Dialog->SetImageFrame(frame, index); }
    int ShowModal() override { return m_Dialog->ShowModal(); }

private:
    ImageMagnifier* m_Dialog;
};

// The frames selection as the image commands ask for it; the dialog goes with it.
class ImagesSelectorHandle : public IImagesSelector {
public:
    explicit ImagesSelectorHandle(ImagesSelector* dialog) : m_Dialog(dialog) {}
    ~ImagesSelectorHandle() override { m_Dialog->Destroy(); }
    ImagesSelectorHandle(const ImagesSelectorHandle&) = delete;
    ImagesSelectorHandle& operator=(const ImagesSelectorHandle&) = delete;

    void Prepare() override { m_Dialog->Populate(); }
    int GetImageCount() const override { return m_Dialog->GetThumbnailCount(); }
    void SetColour(const wxColour& colour) override { m_Dialog->SetBackgroundColour(colour); }
    wxColour GetColour() const override { return m_Dialog->GetBackgroundColour(); }
    void SetGrid(int rows, int columns, int maxRows, int maxColumns) override {
        m_Dialog->SetGrid(rows, columns, maxRows, maxColumns);
    }
    bool IsAutomaticLayout() const override { return m_Dialog->IsAutoArrange(); }
    bool GetGrid(int& rows, int& columns) const override { return m_Dialog->GetGrid(rows, columns); }
    // Read from the dialog itself, so the caller has to fetch it before letting the handle go.
    std::vector<int> GetSelection() const override { return m_Dialog->GetSelectedFrames(); }
    int ShowModal() override { return m_Dialog->ShowModal(); }

private:
    ImagesSelector* m_Dialog;
};

// The text magnifier as the text control's settings command opens it; the dialog goes with it.
class TextMagnifierHandle : public ITextMagnifier {
public:
    explicit TextMagnifierHandle(TextMagnifier* dialog) : m_Dialog(dialog) {}
    ~TextMagnifierHandle() override { m_Dialog->Destroy(); }
    TextMagnifierHandle(const TextMagnifierHandle&) = delete;
    TextMagnifierHandle& operator=(const TextMagnifierHandle&) = delete;

    void LoadFrame(ParameterFrameText* frame) override { m_Dialog->LoadFrame(frame); }
    ParameterFrameText* GetEditedFrame() override { return m_Dialog->GetEditedFrame(); }
    int ShowModal() override { return m_Dialog->ShowModal(); }

private:
    TextMagnifier* m_Dialog;
};

} // namespace

std::unique_ptr<IImagesSelector> FilmComposerDialogs::MakeImagesSelector(wxWindow* parent,
                                                                         std::shared_ptr<ImageContainer> container,
                                                                         const wxString& title, const wxPoint& position,
                                                                         const wxSize& size, const wxString& name) {
    // The dialog comes back built but not yet run; the caller prepares it through the handle and
    // then calls ShowModal.
    return std::make_unique<ImagesSelectorHandle>(
        new ImagesSelector(parent, wxID_ANY, std::move(container), title, position, size, name));
}

std::unique_ptr<IImageMagnifier> FilmComposerDialogs::MakeImageMagnifier(wxWindow* parent, const wxString& title,
                                                                         const wxString& name) {
    return std::make_unique<ImageMagnifierHandle>(
        new ImageMagnifier(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, name));
}

std::unique_ptr<ITextMagnifier> FilmComposerDialogs::MakeTextMagnifier(wxWindow* parent, const wxString& title,
                                                                       const wxString& name) {
    return std::make_unique<TextMagnifierHandle>(
        new TextMagnifier(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, name));
}

// Returns the dialog's raw answer; the path is written on wxID_OK only, so after a cancel it keeps
// the caller's earlier value.
int FilmComposerDialogs::ChooseFile(wxWindow* parent, const wxString& message, const wxString& wildcard,
                                    const wxString& name, wxString& path) {
    // On the stack, since a modal dialog has finished by the time ShowModal returns;
    // wxFD_FILE_MUST_EXIST keeps the user from accepting a name that has no file.
    wxFileDialog dialog(parent, message, wxEmptyString, wxEmptyString, wildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST,
                        wxDefaultPosition, wxDefaultSize, name);
    const int answer = dialog.ShowModal();
    if (answer == wxID_OK)
        path = dialog.GetPath();
    return answer;
}

} // namespace FcLib
