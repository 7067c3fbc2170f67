/*
 * Builds the caption once, at construction, and shows each text passed to Output under it,
 * dropping a text that is only "\n".
 */
#include "NxDebuggerMessageBox.h"

#include "Win32/MessageBox.h"

NxDebuggerMessageBox::NxDebuggerMessageBox(const char* file, int32_t line, const char* name)
    : NxDebuggerString(file, line, name) {
    m_Caption = (name && *name) ? name : "NxDebugger";
    m_Caption += " : " + GetLocation(true);
}

void NxDebuggerMessageBox::Output(const std::string& text) {
    if (text == "\n")
        return;
    Platform::Win32::ShowMessageBox(text, m_Caption);
}
