#pragma once

#include <memory>

#include <wx/colour.h>
#include <wx/image.h>

#include "FcLib/Controls/CtrlControl.h"
#include "FcLib/Controls/IFunctor.h"

namespace FcLib {

// A tool-bar button: runs its command when the pointer is released over it. It shows its first picture
// while the command is enabled (checked), else its third while the button is active, else its second;
// a highlighted button is drawn over a rounded rectangle in its highlight colour.
class CtrlButton : public CtrlControl {
public:
    CtrlButton(CtrlFrame* parent, std::shared_ptr<IFunctor> command, const wxImage& first,
               const wxImage& second, const wxString& toolTip);
    // With a third picture for an active button whose command is not enabled (list items).
    CtrlButton(CtrlFrame* parent, std::shared_ptr<IFunctor> command, const wxImage& first,
               const wxImage& second, const wxImage& third, const wxString& toolTip);
    ~CtrlButton() override;

    void Dispatch(TreeProcessor& processor) override { processor.VisitButton(*this); }
    // Releases the capture and passes the release on as a frame does, then runs the command. The
    // command may delete the button: nothing of it is touched afterwards.
    bool OnPointerUp(const wxPoint& point) override;

    // The picture to draw now.
    const wxImage& GetImage() const;
    const std::shared_ptr<IFunctor>& GetCommand() const { return m_Command; }
    const wxImage& GetEnabledImage() const { return m_Enabled; }
    const wxImage& GetDisabledImage() const { return m_Disabled; }
    const wxImage& GetDisabledActiveImage() const { return m_DisabledActive; }
    // A new first picture; a valid one gives the button its size.
    void SetEnabledImage(const wxImage& image);
    const wxColour& GetHighlightColour() const { return m_HighlightColour; }
    void SetHighlightColour(const wxColour& colour) { m_HighlightColour = colour; }
    bool IsHighlighted() const { return m_Highlighted; }
    void SetHighlighted(bool highlighted) { m_Highlighted = highlighted; }

private:
    std::shared_ptr<IFunctor> m_Command;
    wxImage m_Enabled;
    wxImage m_Disabled;
    wxImage m_DisabledActive;
    wxColour m_HighlightColour{255, 0, 0, 255};
    bool m_Highlighted = false;
};

} // namespace FcLib
