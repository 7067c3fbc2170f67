#pragma once

#include "Core/MedicalObjects/MedicalObjectRegistry.h"

#include <functional>
#include <map>
#include <memory>

// The viewer's registry of medical objects: it owns them, makes the two kinds it knows, and keeps at
// most one 3D volume: making a volume deletes the previous one. The volumes themselves are made by
// the factory the program gives (the windowed program's volume fills the visualization library), so
// that the core knows only their description. GUI thread only, no lock.
class VeloMedicalObjectRegistry : public IMedicalObjectRegistry {
public:
    // Makes an empty 3D volume (HoldsVolume true); a factory that answers null fails the creation.
    using VolumeFactory = std::function<std::unique_ptr<VeloMedicalObject3DInfo>()>;

    explicit VeloMedicalObjectRegistry(VolumeFactory volumes);
    // Deletes every object still registered.
    virtual ~VeloMedicalObjectRegistry();
    VeloMedicalObjectRegistry(const VeloMedicalObjectRegistry&) = delete;
    VeloMedicalObjectRegistry& operator=(const VeloMedicalObjectRegistry&) = delete;

    VeloMedicalObject* Find(const wxString& name) override;
    VeloMedicalObject* GetOrCreate(const wxString& name, int kind) override;
    std::unique_ptr<VeloMedicalObject3DInfo> MakeVolume() override;
    bool Adopt(const wxString& name, std::unique_ptr<VeloMedicalObject> object) override;
    void Remove(const wxString& name) override;
    void Clear() override;
    bool Rename(const wxString& oldName, const wxString& newName) override;
    wxString FindName(const VeloMedicalObject* object) override;
    VeloMedicalObject3DInfo* Find3D() override;
    void Remove3D() override;

private:
    VolumeFactory m_Volumes;
    std::map<wxString, std::unique_ptr<VeloMedicalObject>> m_Objects;
};
