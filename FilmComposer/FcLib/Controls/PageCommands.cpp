#include "FcLib/Controls/PageCommands.h"

#include <wx/intl.h>

#include "FcLib/Controls/CtrlPage.h"
#include "FcLib/Document/ParamPage.h"

namespace FcLib {

void RemovePageFunctor::Execute() {
    // Kept before: when the page goes, so do the control and this command.
    CtrlPage* control = m_Control;
    if (!m_Page->RemovePage())
        control->ShowUserMessage("It's the last page, genius! Leave it be!");
}

void RotatePageBy90::Execute() {
    if (!m_Page->Rotate())
        m_Control->ShowUserMessage("impossible to rotate the page, too many frames. Please remove some");
}

} // namespace FcLib
