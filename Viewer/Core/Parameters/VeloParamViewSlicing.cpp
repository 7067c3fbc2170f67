/*
 * Carries the slicing of a view as five values that can be copied, compared and printed; the class
 * has no loading or saving of its own. The five-value constructor takes its arguments unchecked,
 * so ranges are up to the caller.
 */
#include "Core/Parameters/VeloParamViewSlicing.h"

#include "Core/Config/NumberForms.h"
#include "Core/Vocabulary/ModeKeywords.h"
#include "Core/Vocabulary/ParameterKeys.h"

VeloParamViewSlicing::VeloParamViewSlicing() : VeloParameter(wxS("ViewSlicing")) {
    SetDefaults();
}

VeloParamViewSlicing::VeloParamViewSlicing(int sliceType, double sliceSpacing, int slicingMode,
                                           int sliceCount, bool sliceCountClamped)
    : VeloParameter(wxS("ViewSlicing")), m_SliceType(sliceType), m_SliceSpacing(sliceSpacing),
      m_SlicingMode(slicingMode), m_SliceCount(sliceCount), m_SliceCountClamped(sliceCountClamped) {}

VeloParamViewSlicing::VeloParamViewSlicing(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamViewSlicing*>(&other)) {
        *this = *same;
    } else {
        SetDefaults();
    }
}

wxString VeloParamViewSlicing::ToString() const {
    using namespace VeloKeys::ViewSlicing;
    // Slice type and slicing mode are written as words rather than numbers, through the shared
    // vocabulary functions.
    return TextEntry(SliceType, SliceOrientationToString(m_SliceType)) + wxS("\n") +
           TextEntry(SliceSpacing, FormatNumber(m_SliceSpacing)) + wxS("\n") +
           TextEntry(SlicingMode, SlicingTypeToString(m_SlicingMode)) + wxS("\n") +
           TextEntry(SliceCount, FormatInteger(m_SliceCount)) + wxS("\n") +
           TextEntry(SliceCountClamped, m_SliceCountClamped ? wxS("true") : wxS("false")) + wxS("\n");
}

// The header's member initialisers hold the same values, so both places must change together.
void VeloParamViewSlicing::SetDefaults() {
    m_SliceType = 0;
    m_SliceSpacing = -1.0;
    m_SlicingMode = 3;
    m_SliceCount = -1;
    m_SliceCountClamped = false;
}

bool VeloParamViewSlicing::operator==(const VeloParamViewSlicing& other) const {
    // The spacing is compared with ==, so 0.1 + 0.2 and 0.3 count as different, while the default
    // -1.0 matches itself exactly.
    return m_SliceType == other.m_SliceType && m_SliceSpacing == other.m_SliceSpacing &&
           m_SlicingMode == other.m_SlicingMode && m_SliceCount == other.m_SliceCount &&
           m_SliceCountClamped == other.m_SliceCountClamped;
}
