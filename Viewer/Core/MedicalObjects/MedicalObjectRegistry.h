#pragma once

#include <wx/string.h>

#include <memory>

class VeloMedicalObject;
class VeloMedicalObject3DInfo;

// The process's registry of loaded medical objects, by name (compared case-sensitively), as the core
// reaches it. The program installs its registry (VeloCoreServices.h); without one nothing is
// registered. The registry owns its objects. GUI thread only: the loading thread hands its volume to
// the GUI thread, which registers it.
class IMedicalObjectRegistry {
public:
    // The object registered under the name, or null.
    virtual VeloMedicalObject* Find(const wxString& name) = 0;
    // The object registered under the name, whatever its kind; else a new one of the kind (1 a 3D
    // volume, which first deletes the registered volume under whatever name; 2 a description, a copy
    // of the registered volume's or empty), registered under the name. Null for another kind.
    virtual VeloMedicalObject* GetOrCreate(const wxString& name, int kind) {
        (void)name;
        (void)kind;
        return nullptr;
    }
    // A new empty 3D volume of the program's kind, registered under no name, for a loader to fill before
    // it is registered (Adopt): the registered volume is deleted first, as one volume lives at a time.
    // Null when the registry makes no volumes.
    virtual std::unique_ptr<VeloMedicalObject3DInfo> MakeVolume();
    // Registers the object under the name; false, the object deleted, for a name already registered, a
    // null object, or a volume while another volume is registered.
    virtual bool Adopt(const wxString& name, std::unique_ptr<VeloMedicalObject> object);
    // Deletes the object and forgets the name; nothing for a name not registered.
    virtual void Remove(const wxString& name) { (void)name; }
    // Deletes every object.
    virtual void Clear() {}
    // Moves the object to the new name; false, both left as they are, when the old name is not
    // registered or the new one is.
    virtual bool Rename(const wxString& oldName, const wxString& newName) {
        (void)oldName;
        (void)newName;
        return false;
    }
    // The first name, in name order, under which the object is registered; empty when none.
    virtual wxString FindName(const VeloMedicalObject* object) {
        (void)object;
        return wxString();
    }
    // The first 3D volume in name order, or null; deleting it.
    virtual VeloMedicalObject3DInfo* Find3D() { return nullptr; }
    virtual void Remove3D() {}

protected:
    ~IMedicalObjectRegistry() = default;
};

// The operations on the installed registry; without one they find nothing and change nothing.
namespace MedicalObjectRegistry {
VeloMedicalObject* Find(const wxString& name);
VeloMedicalObject* GetOrCreate(const wxString& name, int kind);
std::unique_ptr<VeloMedicalObject3DInfo> MakeVolume();
bool Adopt(const wxString& name, std::unique_ptr<VeloMedicalObject> object);
void Remove(const wxString& name);
void Clear();
bool Rename(const wxString& oldName, const wxString& newName);
wxString FindName(const VeloMedicalObject* object);
VeloMedicalObject3DInfo* Find3D();
void Remove3D();
} // namespace MedicalObjectRegistry
