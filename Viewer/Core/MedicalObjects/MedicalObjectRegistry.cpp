#include "Core/MedicalObjects/MedicalObjectRegistry.h"

#include "Core/Application/VeloCoreServices.h"

namespace MedicalObjectRegistry {

namespace {
IMedicalObjectRegistry* Installed() {
    return VeloCore::Services::MedicalObjects().Peek();
}
} // namespace

VeloMedicalObject* Find(const wxString& name) {
    IMedicalObjectRegistry* registry = Installed();
    return registry != nullptr ? registry->Find(name) : nullptr;
}

VeloMedicalObject* GetOrCreate(const wxString& name, int kind) {
    IMedicalObjectRegistry* registry = Installed();
    return registry != nullptr ? registry->GetOrCreate(name, kind) : nullptr;
}

void Remove(const wxString& name) {
    if (IMedicalObjectRegistry* registry = Installed()) {
        registry->Remove(name);
    }
}

void Clear() {
    if (IMedicalObjectRegistry* registry = Installed()) {
        registry->Clear();
    }
}

bool Rename(const wxString& oldName, const wxString& newName) {
    IMedicalObjectRegistry* registry = Installed();
    return registry != nullptr && registry->Rename(oldName, newName);
}

wxString FindName(const VeloMedicalObject* object) {
    IMedicalObjectRegistry* registry = Installed();
    return registry != nullptr ? registry->FindName(object) : wxString();
}

VeloMedicalObject3DInfo* Find3D() {
    IMedicalObjectRegistry* registry = Installed();
    return registry != nullptr ? registry->Find3D() : nullptr;
}

void Remove3D() {
    if (IMedicalObjectRegistry* registry = Installed()) {
        registry->Remove3D();
    }
}

} // namespace MedicalObjectRegistry
