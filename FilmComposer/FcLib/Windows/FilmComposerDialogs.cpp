#include "FcLib/Windows/FilmComposerDialogs.h"

#include <wx/filedlg.h>

#include "FcLib/Windows/ImagesSelector.h"

namespace FcLib {

namespace {

// The frames selection as the image commands ask for it.
class SelectorOfFrames : public IImagesSelector {
public:
    explicit SelectorOfFrames(ImagesSelector* dialog) : m_Dialog(dialog) {}
    ~SelectorOfFrames() override { m_Dialog->Destroy(); }

    void Prepare() override { m_Dialog->Populate(); }
    int GetImageCount() const override { return m_Dialog->GetThumbnailCount(); }
    void SetColour(const wxColour& colour) override { m_Dialog->SetBackgroundColour(colour); }
    wxColour GetColour() const override { return m_Dialog->GetBackgroundColour(); }
    void SetGrid(int rows, int columns, int maxRows, int maxColumns) override {
        m_Dialog->SetGrid(rows, columns, maxRows, maxColumns);
    }
    bool IsAutomaticLayout() const override { return m_Dialog->IsAutoArrange(); }
    bool GetGrid(int& rows, int& columns) const override { return m_Dialog->GetGrid(rows, columns); }
    std::vector<int> GetSelection() const override { return m_Dialog->GetSelectedFrames(); }
    int ShowModal() override { return m_Dialog->ShowModal(); }

private:
    ImagesSelector* m_Dialog;
};

} // namespace

FilmComposerDialogs::FilmComposerDialogs() : m_Token(Services::ControlDialogs().Install(this)) {}

FilmComposerDialogs::~FilmComposerDialogs() = default;

std::unique_ptr<IImagesSelector> FilmComposerDialogs::MakeImagesSelector(wxWindow* parent,
                                                                        std::shared_ptr<ImageContainer> container,
                                                                        const wxString& title, const wxPoint& position,
                                                                        const wxSize& size, const wxString& name) {
    return std::make_unique<SelectorOfFrames>(
        new ImagesSelector(parent, wxID_ANY, std::move(container), title, position, size, name));
}

std::unique_ptr<IImageMagnifier> FilmComposerDialogs::MakeImageMagnifier(wxWindow*, const wxString&, const wxString&) {
    return nullptr;
}

std::unique_ptr<ITextMagnifier> FilmComposerDialogs::MakeTextMagnifier(wxWindow*, const wxString&, const wxString&) {
    return nullptr;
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
