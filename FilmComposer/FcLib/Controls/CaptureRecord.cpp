#include "FcLib/Controls/CaptureRecord.h"

#include <algorithm>

#include <wx/window.h>

namespace FcLib {

void CaptureRecord::Push(CtrlFrame* control) {
    m_Stack.push_back(control);
    if (m_Host != nullptr && !m_Host->HasCapture())
        m_Host->CaptureMouse();
}

void CaptureRecord::Pop(CtrlFrame* control) {
    if (!m_Stack.empty() && m_Stack.back() == control)
        m_Stack.pop_back();
    if (m_Stack.empty() && m_Host != nullptr && m_Host->HasCapture())
        m_Host->ReleaseMouse();
}

void CaptureRecord::Remove(CtrlFrame* control) {
    m_Stack.erase(std::remove(m_Stack.begin(), m_Stack.end(), control), m_Stack.end());
    if (m_Stack.empty() && m_Host != nullptr && m_Host->HasCapture())
        m_Host->ReleaseMouse();
}

} // namespace FcLib
