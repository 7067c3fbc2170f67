/*
 * Forwards the free functions of the namespace to whatever registry is installed, asking for it
 * anew on each call, so one installed later is picked up without further setup. Without a registry
 * they return null, false or an empty name, or do nothing. No object is stored here.
 */
#include "Core/MedicalObjects/MedicalObjectRegistry.h"

#include "Core/Application/VeloCoreServices.h"
#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"

std::unique_ptr<VeloMedicalObject3DInfo> IMedicalObjectRegistry::MakeVolume() {
    return nullptr;
}

// The object is passed by value, so refusing it also deletes it when the call ends.
bool IMedicalObjectRegistry::Adopt(const wxString&, std::unique_ptr<VeloMedicalObject>) {
    return false;
}

namespace MedicalObjectRegistry {

namespace {
// May be null, which each caller checks before use.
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

std::unique_ptr<VeloMedicalObject3DInfo> MakeVolume() {
    IMedicalObjectRegistry* registry = Installed();
    return registry != nullptr ? registry->MakeVolume() : nullptr;
}

// Ownership leaves the caller even on failure: with no registry the object is deleted on return. A
// raw pointer kept from before the call may be used only after true.
bool Adopt(const wxString& name, std::unique_ptr<VeloMedicalObject> object) {
    IMedicalObjectRegistry* registry = Installed();
    return registry != nullptr && registry->Adopt(name, std::move(object));
}

void Remove(const wxString& name) {
    if (IMedicalObjectRegistry* registry = Installed()) {
        registry->Remove(name);
    }
}

// Pointers obtained earlier from Find, GetOrCreate or Find3D must not be used after this.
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
