/*
 * Copies and clears a report page: its two box lists and its flag together.
 */
#include "DataTypes/ReportPageDataType.h"

namespace Orvane::DataModule {

ReportPageDataType::ReportPageDataType(const ReportPageDataType& other) {
    ImageBoxes = other.ImageBoxes;
    TextBoxes = other.TextBoxes;
    m_Flag = other.m_Flag;
}

ReportPageDataType::~ReportPageDataType() {
    Clear();
}

ReportPageDataType& ReportPageDataType::operator=(const ReportPageDataType& other) {
    // Clear would empty the source first if a page were assigned to itself.
    if (this != &other) {
        Clear();
        ImageBoxes = other.ImageBoxes;
        TextBoxes = other.TextBoxes;
        m_Flag = other.m_Flag;
    }
    return *this;
}

void ReportPageDataType::Clear() {
    ImageBoxes.Clear();
    TextBoxes.Clear();
    m_Flag = false;
}

bool ReportPageDataType::IsNull() const {
    // The flag does not count: a page with only the flag set is null, so a ReportPageList adds no
    // text for it.
    return ImageBoxes.IsNull() && TextBoxes.IsNull();
}

} // namespace Orvane::DataModule
