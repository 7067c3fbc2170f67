/*
 * Picks the picture a button shows and runs its command on release. The constructors and
 * SetEnabledImage take the button's size from the first picture; the other pictures do not affect
 * it. GetImage asks the command again at each call, so a change in its enabled state shows at the
 * next drawing. A button without a command counts as enabled.
 */
#include "FcLib/Controls/CtrlButton.h"

namespace FcLib {

CtrlButton::CtrlButton(CtrlFrame* parent, std::shared_ptr<IFunctor> command, const wxImage& first,
                       const wxImage& second, const wxString& toolTip)
    : CtrlControl(parent), m_Command(std::move(command)), m_Enabled(first), m_Disabled(second),
      m_DisabledActive(second) {
    SetImageSize(first);
    m_Label = toolTip;
}

CtrlButton::CtrlButton(CtrlFrame* parent, std::shared_ptr<IFunctor> command, const wxImage& first,
                       const wxImage& second, const wxImage& third, const wxString& toolTip)
    : CtrlControl(parent), m_Command(std::move(command)), m_Enabled(first), m_Disabled(second),
      m_DisabledActive(third) {
    SetImageSize(first);
    m_Label = toolTip;
}

CtrlButton::~CtrlButton() = default;

void CtrlButton::SetEnabledImage(const wxImage& image) {
    m_Enabled = image;
    SetImageSize(image);
}

bool CtrlButton::OnPointerUp(const wxPoint& point) {
    // The capture is released before the command runs, as the button may be gone afterwards.
    CtrlFrame::OnPointerUp(point);
    // Held here: a command that deletes the button (removing its page) still runs to its end.
    const std::shared_ptr<IFunctor> command = m_Command;
    if (command != nullptr)
        command->Execute();
    return true;
}

const wxImage& CtrlButton::GetImage() const {
    if (m_Command == nullptr || m_Command->IsEnabled())
        return m_Enabled;
    return m_Active ? m_DisabledActive : m_Disabled;
}

} // namespace FcLib
