#pragma once

#include <wx/image.h>

#include "FcLib/Windows/ThumbnailItemWnd.h"

namespace FcLib {

// The thumbnail of the frames selection: a framed, numbered tile showing a toolkit image. An image
// that is not valid leaves the one shown as it was. GUI thread only.
class ThumbnailImage : public ThumbnailItemWnd {
public:
    ThumbnailImage(wxWindow* parent, int number);
    ~ThumbnailImage() override;

    void SetImage(const wxImage& image) override;
    // Always false.
    bool QueryState() override;
    // No repaint: the gallery repaints.
    void SetSelected(bool selected) override;

    // The image last given, valid or not.
    const wxImage& GetGivenImage() const { return m_Given; }

protected:
    virtual void OnSize(wxSizeEvent& event);

private:
    wxImage m_Given;

    wxDECLARE_EVENT_TABLE();
};

} // namespace FcLib
