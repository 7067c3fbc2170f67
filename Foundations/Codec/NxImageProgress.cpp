/*
 * Turns a load or save percentage into finished rows, rounded down: 50 percent of 301 rows reports
 * 150.
 */
#include "Codec/NxImageProgress.h"

#include "Image/NxBuffer2D.h"

bool NxImageProgress::OnProgress(int percent) {
    if (m_Callback == nullptr || m_Buffer == nullptr || !m_Buffer->IsValid())
        return true;
    const int rows = static_cast<int>(int64_t(percent) * m_Buffer->height / 100);
    return m_Callback(m_Buffer, rows, m_UserValue);
}
