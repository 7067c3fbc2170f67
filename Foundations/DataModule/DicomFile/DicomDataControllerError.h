#pragma once

#include <cstdint>
#include <string>

#include "DataSet/DataError.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// One repair or complaint of a controller about one attribute of the rows about to be written: the
// attribute (by dictionary identifier) and the value it concerns, or a note on where it was met.
class DicomDataControllerError : public DataError {
public:
    DicomDataControllerError() = default;
    DicomDataControllerError(std::int32_t severity, std::int32_t kind, std::int32_t attribute, std::string text);

    // The severity and kind columns, then the tag as "(gggg,eeee)", the attribute's keyword fitted
    // to 50 characters and, when there is one, the text in double quotes.
    std::string ToString(const std::string& separator) const override;

    std::int32_t GetAttribute() const { return m_Attribute; }
    const std::string& GetText() const { return m_Text; }

    static constexpr std::size_t KeywordWidth = 50;

    // The attribute's tag as "(gggg,eeee)", in lower-case hexadecimal.
    static std::string TagText(std::int32_t attribute);

private:
    std::int32_t m_Attribute = 0;
    std::string m_Text;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
