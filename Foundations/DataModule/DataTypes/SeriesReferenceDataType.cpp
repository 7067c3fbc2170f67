/*
 * Holds one series UID together with the list of instances referenced in that series. AddInstance
 * is the guarded way in: it uses ContainsInstance to keep SOP Instance UIDs unique. Both lookups
 * are linear scans over the same list.
 */
#include "DataTypes/SeriesReferenceDataType.h"

namespace Orvane::DataModule {

SeriesReferenceDataType::SeriesReferenceDataType(const SeriesReferenceDataType& other)
    : m_SeriesInstanceUID(other.m_SeriesInstanceUID), m_Instances(other.m_Instances) {}

SeriesReferenceDataType& SeriesReferenceDataType::operator=(const SeriesReferenceDataType& other) {
    // Without this guard, self-assignment would let Clear() wipe the source before its members are
    // copied.
    if (this != &other) {
        Clear();
        m_SeriesInstanceUID = other.m_SeriesInstanceUID;
        m_Instances = other.m_Instances;
    }
    return *this;
}

SeriesReferenceDataType::~SeriesReferenceDataType() = default;

bool SeriesReferenceDataType::IsNull() const {
    return m_SeriesInstanceUID.IsNull() && m_Instances.IsNull();
}

bool SeriesReferenceDataType::IsModified() const {
    return m_SeriesInstanceUID.IsModified() && m_Instances.IsModified();
}

void SeriesReferenceDataType::SetModified(bool modified) {
    m_SeriesInstanceUID.SetModified(modified);
    m_Instances.SetModified(modified);
}

void SeriesReferenceDataType::Clear() {
    m_SeriesInstanceUID.SetNull();
    m_Instances.Clear();
}

bool SeriesReferenceDataType::ContainsInstance(const UIDDataType& uid) const {
    const auto count = static_cast<unsigned int>(m_Instances.Count());
    for (unsigned int i = 0; i < count; ++i) {
        if (m_Instances.GetValue(i).m_SOPInstanceUID == uid) {
            return true;
        }
    }
    return false;
}

bool SeriesReferenceDataType::ContainsFrame(const UIDDataType& uid, int frame) const {
    const auto count = static_cast<unsigned int>(m_Instances.Count());
    for (unsigned int i = 0; i < count; ++i) {
        const InstanceReferenceDataType& instance = m_Instances.GetValue(i);
        // UID and frame must match on the same entry; a UID match lacking the frame doesn't end
        // the search.
        if (instance.m_SOPInstanceUID == uid && instance.ReferencesFrame(frame)) {
            return true;
        }
    }
    return false;
}

// Returns false, leaving the list unchanged, when either identifier is null or the UID is already
// listed. A second reference with different frames is therefore rejected, not merged.
bool SeriesReferenceDataType::AddInstance(const InstanceReferenceDataType& reference) {
    if (reference.m_SOPClass.IsNull() || reference.m_SOPInstanceUID.IsNull()) {
        return false;
    }
    if (ContainsInstance(reference.m_SOPInstanceUID)) {
        return false;
    }
    // Indexes are zero-based, so with two entries the new one goes to index 2.
    const auto next = static_cast<unsigned int>(m_Instances.Count());
    m_Instances[next] = reference;
    return true;
}

} // namespace Orvane::DataModule
