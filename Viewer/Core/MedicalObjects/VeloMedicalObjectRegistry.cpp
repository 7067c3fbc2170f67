/*
 * Owns the medical objects by name and keeps at most one registered object that holds voxels.
 * Objects enter through GetOrCreate, which makes them by kind, or through MakeVolume followed by
 * Adopt when the volume is filled before it is registered. Which object is the volume is not
 * stored: Find3D and Remove3D scan the map and ask AsVolume, so there is no second pointer to keep
 * in step when entries are renamed or removed.
 */
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"

#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"

namespace {

// The cast alone is not enough, since a plain description passes it too; HoldsVolume decides. A
// null object gives null, so an entry whose object is being deleted is skipped.
VeloMedicalObject3DInfo* AsVolume(VeloMedicalObject* object) {
    auto* description = dynamic_cast<VeloMedicalObject3DInfo*>(object);
    return description != nullptr && description->HoldsVolume() ? description : nullptr;
}

} // namespace

VeloMedicalObjectRegistry::VeloMedicalObjectRegistry(VolumeFactory volumes) : m_Volumes(std::move(volumes)) {}

VeloMedicalObjectRegistry::~VeloMedicalObjectRegistry() {
    Clear();
}

VeloMedicalObject* VeloMedicalObjectRegistry::Find(const wxString& name) {
    const auto entry = m_Objects.find(name);
    return entry != m_Objects.end() ? entry->second.get() : nullptr;
}

VeloMedicalObject* VeloMedicalObjectRegistry::GetOrCreate(const wxString& name, int kind) {
    // Checked before anything is made: asking for kind 1 under the volume's own name must not
    // reach MakeVolume, which would delete it.
    if (VeloMedicalObject* registered = Find(name)) {
        return registered;
    }
    std::unique_ptr<VeloMedicalObject> created;
    if (kind == 1) {
        created = MakeVolume();
    } else if (kind == 2) {
        VeloMedicalObject3DInfo* volume = Find3D();
        created = volume != nullptr ? std::make_unique<VeloMedicalObject3DInfo>(*volume)
                                    : std::make_unique<VeloMedicalObject3DInfo>();
    }
    if (!created) {
        return nullptr;
    }
    VeloMedicalObject* object = created.get();
    m_Objects.emplace(name, std::move(created));
    return object;
}

std::unique_ptr<VeloMedicalObject3DInfo> VeloMedicalObjectRegistry::MakeVolume() {
    // The old volume goes before the factory runs, so two are not held at once; if the factory
    // then answers null, no volume is registered.
    Remove3D();
    return m_Volumes ? m_Volumes() : nullptr;
}

bool VeloMedicalObjectRegistry::Adopt(const wxString& name, std::unique_ptr<VeloMedicalObject> object) {
    // The object is taken by value, so a refusal deletes it.
    if (object == nullptr || m_Objects.count(name) != 0 || (AsVolume(object.get()) != nullptr && Find3D() != nullptr)) {
        return false;
    }
    m_Objects.emplace(name, std::move(object));
    return true;
}

void VeloMedicalObjectRegistry::Remove(const wxString& name) {
    const auto entry = m_Objects.find(name);
    if (entry == m_Objects.end()) {
        return;
    }
    // Deleted before the entry goes: the object's destructor may look the registry up.
    entry->second.reset();
    m_Objects.erase(name);
}

void VeloMedicalObjectRegistry::Clear() {
    for (auto& entry : m_Objects) {
        entry.second.reset();
    }
    m_Objects.clear();
}

bool VeloMedicalObjectRegistry::Rename(const wxString& oldName, const wxString& newName) {
    const auto entry = m_Objects.find(oldName);
    // A rename to the same name is refused too, as that name is taken.
    if (entry == m_Objects.end() || m_Objects.count(newName) != 0) {
        return false;
    }
    std::unique_ptr<VeloMedicalObject> object = std::move(entry->second);
    m_Objects.erase(entry);
    m_Objects.emplace(newName, std::move(object));
    return true;
}

wxString VeloMedicalObjectRegistry::FindName(const VeloMedicalObject* object) {
    for (const auto& entry : m_Objects) {
        if (object != nullptr && entry.second.get() == object) {
            return entry.first;
        }
    }
    return wxString();
}

VeloMedicalObject3DInfo* VeloMedicalObjectRegistry::Find3D() {
    for (const auto& entry : m_Objects) {
        if (VeloMedicalObject3DInfo* volume = AsVolume(entry.second.get())) {
            return volume;
        }
    }
    return nullptr;
}

void VeloMedicalObjectRegistry::Remove3D() {
    for (const auto& entry : m_Objects) {
        if (AsVolume(entry.second.get()) != nullptr) {
            // The copy keeps the name alive while Remove destroys the entry holding the key; the
            // loop must end there, as its iterator is gone.
            Remove(wxString(entry.first));
            return;
        }
    }
}
