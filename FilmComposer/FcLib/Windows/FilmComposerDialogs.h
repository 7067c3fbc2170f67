#pragma once

#include <memory>

#include "FcLib/Controls/ControlDialogs.h"

namespace FcLib {

// The film composer's own dialogs behind the control tree's seam, installed there while the object
// lives: the frames selection and the file dialog of a logo; the magnifiers are not made here (their
// commands then change nothing). GUI thread only.
class FilmComposerDialogs : public IControlDialogs {
public:
    FilmComposerDialogs();
    ~FilmComposerDialogs();
    FilmComposerDialogs(const FilmComposerDialogs&) = delete;
    FilmComposerDialogs& operator=(const FilmComposerDialogs&) = delete;

    std::unique_ptr<IImagesSelector> MakeImagesSelector(wxWindow* parent, std::shared_ptr<ImageContainer> container,
                                                        const wxString& title, const wxPoint& position,
                                                        const wxSize& size, const wxString& name) override;
    std::unique_ptr<IImageMagnifier> MakeImageMagnifier(wxWindow* parent, const wxString& title,
                                                        const wxString& name) override;
    std::unique_ptr<ITextMagnifier> MakeTextMagnifier(wxWindow* parent, const wxString& title,
                                                      const wxString& name) override;
    int ChooseFile(wxWindow* parent, const wxString& message, const wxString& wildcard, const wxString& name,
                   wxString& path) override;

private:
    Orvane::ServiceToken m_Token;
};

} // namespace FcLib
