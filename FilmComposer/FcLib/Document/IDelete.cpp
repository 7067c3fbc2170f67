/*
 * Keeps a watcher registered with its node from construction to Detach or destruction.
 */
#include "FcLib/Document/IDelete.h"

#include "FcLib/Document/Deleter.h"

namespace FcLib {

IDelete::IDelete(Deleter* deleter) : m_Deleter(deleter) {
    if (m_Deleter != nullptr)
        m_Deleter->Register(this);
}

IDelete::~IDelete() {
    Detach();
}

void IDelete::OnSubjectNotify2(void*, void*) {}

void IDelete::Detach() {
    if (m_Deleter != nullptr) {
        Deleter* deleter = m_Deleter;
        // Cleared before the call, so a second Detach does nothing.
        m_Deleter = nullptr;
        deleter->Unregister(this);
    }
}

} // namespace FcLib
