#pragma once

#include <string>

#include "DataTypes/DestinationSettingsDataType.h"
#include "DataTypes/NumberDataType.h"

namespace Orvane::DataModule {

// The configuration of one DICOM network peer: who it is, how to reach it, which services it
// offers and how the network back end traces and times its associations. The member names are
// the names under which the configuration is stored.
class DicomServerDataType : public DestinationSettingsDataType {
public:
    // Every member null; the identity carries a newly generated default.
    DicomServerDataType();
    DicomServerDataType(const DicomServerDataType& other);
    ~DicomServerDataType() override;

    // Clears first, so a null identity of the source leaves the target's identity null.
    DicomServerDataType& operator=(const DicomServerDataType& other);
    // Every member, the run-time flag included; a null identity of the source is not copied.
    void CopyFrom(const DicomServerDataType& other);
    void Clear();

    // Member by member, except the run-time flag: null members are equal whatever they hold.
    bool operator==(const DicomServerDataType& other) const;
    bool operator!=(const DicomServerDataType& other) const { return !(*this == other); }

    // A peer without both titles, host or port cannot be reached; with requireIdentity it also
    // needs its identity and its name.
    bool IsIncomplete(bool requireIdentity) const;
    // The line naming the peer: user name ('called title' on 'host' / port).
    std::string ToString() const;

    StringDataType CallingAeTitle;
    StringDataType CalledAeTitle;
    // Host names are text the user types: any language, read as UTF-8.
    WStringDataType CalledHostName;
    NumberDataType<int> CalledPortNumber;
    BooleanDataType VerificationSupported;
    BooleanDataType VerificationRequired;
    BooleanDataType ModalityWorklistSupported;
    BooleanDataType QueryRetrieveSupported;
    BooleanDataType StorageSupported;
    // Set while the program runs; cleared and copied with the others, never compared or stored.
    BooleanDataType RunTimeFlag;
    BooleanDataType VerboseTracing;
    BooleanDataType DebugTracing;
    NumberDataType<int> ConnectionTimeout;
    NumberDataType<int> ResponseTimeout;
};

} // namespace Orvane::DataModule
