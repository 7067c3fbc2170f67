#include "FcLib/Windows/FilmComposerDialogs.h"

#include "FcLib/Windows/ImageMagnifier.h"
#include "FcLib/Windows/TextMagnifier.h"

#include <wx/filedlg.h>

namespace FcLib {

namespace {

// The magnifier dialog as the image control opens it; the dialog goes with it.
class ImageMagnifierHandle : public IImageMagnifier {
public:
    explicit ImageMagnifierHandle(ImageMagnifier* dialog) : m_Dialog(dialog) {}
    ~ImageMagnifierHandle() override { m_Dialog->Destroy(); }
    ImageMagnifierHandle(const ImageMagnifierHandle&) = delete;
    ImageMagnifierHandle& operator=(const ImageMagnifierHandle&) = delete;

    void SetImage(ParameterFrameImage* frame, int index) override { m_Dialog->SetImageFrame(frame, index); }
    int ShowModal() override { return m_Dialog->ShowModal(); }

private:
    ImageMagnifier* m_Dialog;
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

std::unique_ptr<IImagesSelector> FilmComposerDialogs::MakeImagesSelector(wxWindow*, std::shared_ptr<ImageContainer>,
                                                                         const wxString&, const wxPoint&,
                                                                         const wxSize&, const wxString&) {
    return nullptr;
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

int FilmComposerDialogs::ChooseFile(wxWindow* parent, const wxString& message, const wxString& wildcard,
                                    const wxString& name, wxString& path) {
    wxFileDialog dialog(parent, message, wxEmptyString, wxEmptyString, wildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST,
                        wxDefaultPosition, wxDefaultSize, name);
    const int answer = dialog.ShowModal();
    if (answer == wxID_OK)
        path = dialog.GetPath();
    return answer;
}

} // namespace FcLib
