#pragma once

#include <memory>
#include <vector>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "Services/ServiceSlot.h"

class wxWindow;

namespace FcLib {

class ImageContainer;
class ParameterFrameImage;
class ParameterFrameText;

// The modal dialog that shows the images of a container as thumbnails for choosing which of them a
// frame shows, with the frame's background colour, automatic layout or a grid of rows and columns.
class IImagesSelector {
public:
    // Empties the selection, counts the container's images and makes the thumbnails.
    virtual void Prepare() = 0;
    virtual int GetImageCount() const = 0;
    virtual void SetColour(const wxColour& colour) = 0;
    virtual wxColour GetColour() const = 0;
    virtual void SetGrid(int rows, int columns, int maxRows, int maxColumns) = 0;
    virtual bool IsAutomaticLayout() const = 0;
    // False unless both fields hold decimal numbers.
    virtual bool GetGrid(int& rows, int& columns) const = 0;
    // The indices chosen, in the order they were chosen.
    virtual std::vector<int> GetSelection() const = 0;
    // The toolkit's OK identifier (5100) for OK.
    virtual int ShowModal() = 0;
    virtual ~IImagesSelector() = default;
};

// The modal dialog that shows one image of a frame enlarged and changes the frame's images (zoom,
// window, view origin) directly while it is shown.
class IImageMagnifier {
public:
    virtual void SetImage(ParameterFrameImage* frame, int index) = 0;
    virtual int ShowModal() = 0;
    virtual ~IImageMagnifier() = default;
};

// The modal dialog that edits a copy of a text frame (font, lines, alignment, colours, text); the caller
// takes the copy's properties back when it ends with OK.
class ITextMagnifier {
public:
    // The dialog edits a copy of the frame; the frame itself is left alone.
    virtual void LoadFrame(ParameterFrameText* frame) = 0;
    // The edited copy (the dialog's).
    virtual ParameterFrameText* GetEditedFrame() = 0;
    virtual int ShowModal() = 0;
    virtual ~ITextMagnifier() = default;
};

// The dialogs the image and text controls' commands open: installed by the film composer's windows (tests
// answer them); without them the commands change nothing.
class IControlDialogs {
public:
    virtual std::unique_ptr<IImagesSelector>
    MakeImagesSelector(wxWindow* parent, std::shared_ptr<ImageContainer> container, const wxString& title,
                       const wxPoint& position, const wxSize& size, const wxString& name) = 0;
    virtual std::unique_ptr<IImageMagnifier> MakeImageMagnifier(wxWindow* parent, const wxString& title,
                                                                const wxString& name) = 0;
    virtual std::unique_ptr<ITextMagnifier> MakeTextMagnifier(wxWindow* parent, const wxString& title,
                                                              const wxString& name) = 0;
    // The file dialog of one file to open: its answer (5100 for OK) and the full path chosen.
    virtual int ChooseFile(wxWindow* parent, const wxString& message, const wxString& wildcard,
                           const wxString& name, wxString& path) = 0;

protected:
    ~IControlDialogs() = default;
};

namespace Services {
Orvane::ServiceSlot<IControlDialogs>& ControlDialogs();
} // namespace Services

// The toolkit's OK identifier, which the dialogs answer for OK.
constexpr int DialogOk = 5100;

} // namespace FcLib
