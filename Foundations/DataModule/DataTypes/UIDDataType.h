#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/StringDataType.h"
#include "DataTypes/UIDGenerator.h"

namespace Orvane::DataModule {

// A UID attribute. Its default is a newly generated UID, so a UID nobody set still carries a valid
// new identifier; setting it null brings that default back. The default is generated on its first
// read or copy: rows hold many UIDs that are never read, and building them stays cheap.
class UIDDataType : public StringDataType {
public:
    UIDDataType() { DeferDefault(); }
    UIDDataType(int32_t type, const std::string& suffix) : m_Type(type), m_Suffix(suffix) { DeferDefault(); }
    // Holds the text (not null); its default is a new UID as for the plain constructor.
    UIDDataType(const std::string& uid) {
        DeferDefault();
        SetValue(uid);
    }
    UIDDataType(const UIDDataType& other) = default;
    ~UIDDataType() override = default;

    // A null source leaves the target as it is, with its own value and generated default;
    // otherwise value, default and both flags are copied.
    UIDDataType& operator=(const UIDDataType& other);
    // The same from a value about to go (one just decoded from a file): its default, when it has not
    // made it yet, is made by this one on its first read, of the kind the source's would have been.
    // Every UID read from a file would otherwise make a new one, which nobody reads.
    UIDDataType& operator=(UIDDataType&& other);

    // Generates a new default now and makes the value null (showing that default). The modified
    // flag is left as it is.
    void GenerateDefault(int32_t type, const std::string& suffix = std::string());
    // The generated default becomes the value: the UID counts as set.
    void UseDefault();

protected:
    std::string MakeDefault() const override;

private:
    int32_t m_Type = UIDGenerator::Default;
    std::string m_Suffix;
};

} // namespace Orvane::DataModule
