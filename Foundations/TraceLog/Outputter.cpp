#include "TraceLog/Outputter.h"

namespace Foundations::TraceLog {

CAutoLockOutput::CAutoLockOutput(Outputter* outputter) : m_Outputter(outputter) {
    if (m_Outputter)
        m_Outputter->Lock();
}

CAutoLockOutput::~CAutoLockOutput() {
    if (m_Outputter)
        m_Outputter->Unlock();
}

} // namespace Foundations::TraceLog
