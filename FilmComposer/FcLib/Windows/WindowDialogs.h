#pragma once

#include <memory>

#include "FcLib/Controls/ControlDialogs.h"

namespace FcLib {

// The text magnifier dialog as the text control's settings command opens it, over the window given.
std::unique_ptr<ITextMagnifier> MakeTextMagnifierDialog(wxWindow* parent, const wxString& title,
                                                        const wxString& name);

// The film composer's windows behind the dialogs the control tree's commands open, for the program to
// install into the controls' dialog slot: the text magnifier; the dialogs not made here answer none
// (their commands then change nothing).
class WindowDialogs : public IControlDialogs {
public:
    std::unique_ptr<IImagesSelector> MakeImagesSelector(wxWindow* parent, std::shared_ptr<ImageContainer> container,
                                                        const wxString& title, const wxPoint& position,
                                                        const wxSize& size, const wxString& name) override;
    std::unique_ptr<IImageMagnifier> MakeImageMagnifier(wxWindow* parent, const wxString& title,
                                                        const wxString& name) override;
    std::unique_ptr<ITextMagnifier> MakeTextMagnifier(wxWindow* parent, const wxString& title,
                                                      const wxString& name) override;
    // Answers cancel (the toolkit's id) without a file.
    int ChooseFile(wxWindow* parent, const wxString& message, const wxString& wildcard, const wxString& name,
                   wxString& path) override;
    virtual ~WindowDialogs() = default;
};

} // namespace FcLib
