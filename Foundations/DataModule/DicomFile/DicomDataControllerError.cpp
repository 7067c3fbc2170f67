/*
 * Formats one controller message as a line of separated columns, looking up the attribute's tag
 * and keyword in the dictionary when the text is asked for.
 */
#include "DicomFile/DicomDataControllerError.h"

#include <cstdio>
#include <utility>

#include "Common/TextHelpers.h"
#include "Dictionary/DicomDictionary.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

DicomDataControllerError::DicomDataControllerError(std::int32_t severity, std::int32_t kind, std::int32_t attribute,
                                                   std::string text)
    : DataError(severity, kind), m_Attribute(attribute), m_Text(std::move(text)) {}

// The result takes 11 characters and the terminator, which fit the 16-byte array: group 0x0028 and
// element 0x0010 give "(0028,0010)".
std::string DicomDataControllerError::TagText(std::int32_t attribute) {
    const DicomAttribute& entry = DicomDictionary::Find(attribute);
    char tag[16];
    std::snprintf(tag, sizeof tag, "(%04x,%04x)", unsigned(entry.Group), unsigned(entry.Element));
    return tag;
}

std::string DicomDataControllerError::ToString(const std::string& separator) const {
    std::string line = DataError::ToString(separator) + separator + TagText(m_Attribute) + separator +
                       FitToWidth(DicomDictionary::Keyword(m_Attribute), ' ', KeywordWidth, CutSuffix);
    // Without a text the line ends after the keyword column, with no trailing separator or empty
    // quotes.
    if (!m_Text.empty()) {
        line += separator + "\"" + m_Text + "\"";
    }
    return line;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
