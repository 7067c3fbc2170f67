/*
 * Ties toolkit error collection and the access-violation handler to one scope: the constructor
 * sets both up under the section's name and the destructor takes them down. Watch attaches one
 * shared command to each object; an ErrorEvent there reaches OnError, which stores the text.
 * Nothing is thrown from the callback, so the caller has to ask with ThrowOnToolkitError.
 */
#include "VisuCore/Diagnostics/CrashGuard.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "Win32/AccessViolation.h"

#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkObject.h>
#include <vtkSmartPointer.h>
#include <vtkWeakPointer.h>

#include <utility>
#include <vector>

namespace Visualization {

struct CrashGuard::Pimpl {
    std::string section;
    std::string error;
    bool failed = false;
    vtkSmartPointer<vtkCallbackCommand> command;
    std::vector<std::pair<vtkWeakPointer<vtkObject>, unsigned long>> watched;

    static void OnError(vtkObject*, unsigned long, void* clientData, void* callData) {
        auto* self = static_cast<Pimpl*>(clientData);
        // The first error wins: once failed is set, later reports leave the stored text alone.
        if (self == nullptr || self->failed)
            return;
        self->failed = true;
        self->error = callData != nullptr ? static_cast<const char*>(callData) : "unknown toolkit error";
    }
};

CrashGuard::CrashGuard(const char* section) : m_Pimpl(std::make_unique<Pimpl>()) {
    m_Pimpl->section = section != nullptr ? section : "";
    m_Pimpl->command = vtkSmartPointer<vtkCallbackCommand>::New();
    m_Pimpl->command->SetClientData(m_Pimpl.get());
    m_Pimpl->command->SetCallback(&Pimpl::OnError);
    Platform::Win32::InstallAccessViolationHandler(m_Pimpl->section.c_str());
}

CrashGuard::~CrashGuard() {
    // A watched object that died earlier reads as null here, because the weak pointer clears
    // itself.
    for (auto& [object, tag] : m_Pimpl->watched)
        if (object != nullptr)
            object->RemoveObserver(tag);
    // The command is reference counted and could outlive the guard, so its pointer to the Pimpl is
    // cleared; OnError returns on null.
    m_Pimpl->command->SetClientData(nullptr);
    Platform::Win32::RemoveAccessViolationHandler();
}

void CrashGuard::Watch(vtkObject* object) {
    if (object == nullptr)
        return;
    const unsigned long tag = object->AddObserver(vtkCommand::ErrorEvent, m_Pimpl->command);
    m_Pimpl->watched.emplace_back(object, tag);
}

const std::string& CrashGuard::GetToolkitError() const {
    return m_Pimpl->error;
}

bool CrashGuard::HasToolkitError() const {
    return m_Pimpl->failed;
}

void CrashGuard::ThrowOnToolkitError() const {
    if (m_Pimpl->failed)
        throw CustomException(m_Pimpl->section + ": " + m_Pimpl->error);
}

} // namespace Visualization
