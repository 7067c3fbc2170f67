#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/BooleanDataType.h"
#include "DataTypes/StringDataType.h"
#include "DataTypes/UIDDataType.h"
#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// What the settings of every transfer destination (a DICOM peer, a file repository) hold alike: its
// identity, the name and description the user gives it, and whether it is enabled, in the
// distribution list and able to take X-ray 3D data. The member names are the names under which the
// configuration is stored.
class DestinationSettingsDataType {
public:
    virtual ~DestinationSettingsDataType();

    UIDDataType Guid;
    // Names and descriptions are text the user types: any language, read as UTF-8.
    WStringDataType UserName;
    WStringDataType Description;
    BooleanDataType Enabled;
    BooleanDataType InDistributionList;
    BooleanDataType XRay3DSupported;

protected:
    // Every member null; the identity carries a newly generated default of the destinations' kind,
    // the flags are written "TRUE"/"FALSE".
    DestinationSettingsDataType();
    // The identity's default of the generator type given, the flags in the representation given.
    DestinationSettingsDataType(std::int32_t identityType, int flagRepresentation);
    DestinationSettingsDataType(const DestinationSettingsDataType&) = delete;
    DestinationSettingsDataType& operator=(const DestinationSettingsDataType&) = delete;

    // The members above; a null identity of the source is not copied.
    void CopySettings(const DestinationSettingsDataType& other);
    void ClearSettings();
    // Member by member: null members are equal whatever they hold.
    bool SameSettings(const DestinationSettingsDataType& other) const;
    // Without its identity or its name a destination cannot be told apart.
    bool LacksIdentity() const;

    // The text of a member for the display line; "" for a null one.
    static std::string TextOf(const StringDataType& member);
    static std::string TextOf(const WStringDataType& member);
};

} // namespace Orvane::DataModule
