#pragma once

#include <cstdint>
#include <string>

#include "DataSet/DestinationDataRow.h"

namespace Orvane::DataModule {

// A destination described by one settings value (a DICOM peer's or a folder's), which carries
// the destination's identity and its display line. Each new row has an identity of its own:
// the generated default of the identifier is taken as its value, and a row cleared later reads
// that same identifier again.
template <typename SettingsT, int32_t RowTypeV, DestinationType::Enum DestinationV>
class DestinationSettingsDataRow : public DestinationDataRow {
public:
    DestinationSettingsDataRow() {
        SetRowType(RowTypeV);
        SetDestinationType(DestinationV);
        m_Settings.Guid.UseDefault();
    }
    ~DestinationSettingsDataRow() override { DestinationSettingsDataRow::Clear(false); }

    void Clear(bool releaseCustomData = true) override {
        m_Settings.Clear();
        if (releaseCustomData) {
            DestinationDataRow::Clear(true);
        }
    }
    std::string ToString() const override { return m_Settings.ToString(); }

protected:
    // Every member with its flags; a null identifier of the source leaves the target's own.
    DestinationSettingsDataRow& operator=(const DestinationSettingsDataRow& other) {
        if (this != &other) {
            DestinationSettingsDataRow::Clear(false);
            DestinationDataRow::operator=(other);
            m_Settings.CopyFrom(other.m_Settings);
        }
        return *this;
    }
    void AssignSettings(const SettingsT& settings) {
        DestinationSettingsDataRow::Clear(false);
        m_Settings.CopyFrom(settings);
    }

    SettingsT m_Settings;
};

} // namespace Orvane::DataModule
