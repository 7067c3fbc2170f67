#include "Core/MedicalObjects/MedicalObjectRegistry.h"

#include "Core/Application/VeloCoreServices.h"

namespace MedicalObjectRegistry {

VeloMedicalObject* Find(const wxString& name) {
    IMedicalObjectRegistry* registry = VeloCore::Services::MedicalObjects().Peek();
    return registry != nullptr ? registry->Find(name) : nullptr;
}

} // namespace MedicalObjectRegistry
