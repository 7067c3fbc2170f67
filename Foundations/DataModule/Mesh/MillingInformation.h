#pragma once

#include "Mesh/MillingParameters.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Orvane::DataModule {
class InstanceDataRow;
namespace DataAdapterModule {
class DataAdapter;
}
} // namespace Orvane::DataModule

namespace MillingInformation {

// Custom-data keys of an instance that carries milling information.
extern const char* const MillingInformationKey;
extern const char* const InterfaceSemanticVersionKey;

// Moves a milling record and the interface semantic version text ("major.minor.patch") in and out of
// an instance's custom data.
class MillingInformation {
public:
    MillingInformation();
    virtual ~MillingInformation();

    void SetParameters(const Parameters& parameters);
    void GetParameters(Parameters& parameters) const;

    // False without a readable milling document; the version text is taken when the row has one.
    bool Read(const Orvane::DataModule::InstanceDataRow& row);
    // An empty text removes its item. Answers whether the document could be written.
    bool Write(Orvane::DataModule::InstanceDataRow& row) const;

    void SetInterfaceSemanticVersion(std::int32_t major, std::int32_t minor, std::int32_t patch);
    // The first "n.n.n" found in the text; 0.0.0 when there is none or a number does not fit.
    void GetInterfaceSemanticVersion(std::int32_t& major, std::int32_t& minor, std::int32_t& patch) const;
    const std::string& GetInterfaceSemanticVersionText() const;

private:
    struct Implementation;
    std::unique_ptr<Implementation> m_Implementation;
};

// Has the adapter load both items into the row; true only when both came and hold bytes.
bool LoadFromAdapter(Orvane::DataModule::DataAdapterModule::DataAdapter& adapter,
                     Orvane::DataModule::InstanceDataRow& row);

} // namespace MillingInformation
