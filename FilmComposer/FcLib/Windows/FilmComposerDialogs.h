#pragma once

#include "FcLib/Controls/ControlDialogs.h"

namespace FcLib {

// The dialogs of the film composer's windows behind the control tree's commands: the frames selection,
// the image and text magnifiers and the file dialog; the kinds not made here answer none, and their
// commands change nothing.
// Installed into Services::ControlDialogs() by whoever hosts the editing; GUI thread only.
class FilmComposerDialogs : public IControlDialogs {
public:
    std::unique_ptr<IImagesSelector> MakeImagesSelector(wxWindow* parent, std::shared_ptr<ImageContainer> container,
                                                        const wxString& title, const wxPoint& position,
                                                        const wxSize& size, const wxString& name) override;
    std::unique_ptr<IImageMagnifier> MakeImageMagnifier(wxWindow* parent, const wxString& title,
                                                        const wxString& name) override;
    std::unique_ptr<ITextMagnifier> MakeTextMagnifier(wxWindow* parent, const wxString& title,
                                                      const wxString& name) override;
    int ChooseFile(wxWindow* parent, const wxString& message, const wxString& wildcard, const wxString& name,
                   wxString& path) override;
    virtual ~FilmComposerDialogs() = default;
};

} // namespace FcLib
