/*
 * Keeps the owners in the order they were pushed and switches tool bars as the top changes.
 */
#include "FcLib/Controls/ToolbarStack.h"

#include <algorithm>

namespace FcLib {

void ToolbarStack::Push(ToolbarOwner* owner) {
    if (!m_Owners.empty()) {
        if (m_Owners.back() == owner)
            return;
        m_Owners.back()->HideToolbar();
    }
    m_Owners.push_back(owner);
}

void ToolbarStack::Pop(ToolbarOwner* owner) {
    if (m_Owners.empty())
        return;
    if (m_Owners.back() == owner)
        m_Owners.pop_back();
    if (!m_Owners.empty())
        m_Owners.back()->ShowToolbar();
}

// Calls no owner back, unlike Pop: neither the one leaving nor the new top is told.
void ToolbarStack::Remove(ToolbarOwner* owner) {
    m_Owners.erase(std::remove(m_Owners.begin(), m_Owners.end(), owner), m_Owners.end());
}

} // namespace FcLib
