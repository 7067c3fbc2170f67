/*
 * Keeps the settings of a reformat and finds out for each write whether it changed anything. The
 * setters share one helper that compares before it assigns, while Reset compares the whole object
 * with a copy taken at its start. A field added to the class therefore has to be added to
 * operator== too, or Reset will miss its changes.
 */
#include "App/Reformat/ReformatData.h"

namespace VeloCore::ReformatTool {
namespace {

template <typename T> bool Change(T& field, const T& value) {
    if (field == value)
        return false;
    field = value;
    return true;
}

wxString WithoutTrailingBlanks(const wxString& text) {
    wxString trimmed = text;
    trimmed.Trim(true);
    return trimmed;
}

} // namespace

bool ReformatData::Reset(bool keepSource) {
    const ReformatData before = *this;
    if (!keepSource) {
        m_SourceVoxelSize = 0.0;
        m_SourceName.clear();
    }
    m_CropBoxShown = false;
    m_SecondFlag = true;
    // Has to follow the clearing of the source. With a source of 0.2 and a chosen size of 0.5, a
    // partial reset gives 0.2 and a full one 0.
    m_VoxelSize = m_SourceVoxelSize;
    m_VolumeName.clear();
    m_Description.clear();
    return before != *this;
}

bool ReformatData::SetCropBoxShown(bool shown) {
    return Change(m_CropBoxShown, shown);
}

bool ReformatData::SetVoxelSize(double size) {
    return Change(m_VoxelSize, size);
}

bool ReformatData::SetSource(double voxelSize, const wxString& name) {
    // Done in a statement of its own, so that || cannot skip either assignment.
    const bool size = Change(m_SourceVoxelSize, voxelSize);
    return Change(m_SourceName, name) || size;
}

bool ReformatData::SetVolumeName(const wxString& name) {
    // Trimmed before the comparison, so adding only blanks at the end counts as no change.
    return Change(m_VolumeName, WithoutTrailingBlanks(name));
}

bool ReformatData::SetDescription(const wxString& description) {
    return Change(m_Description, WithoutTrailingBlanks(description));
}

bool ReformatData::operator==(const ReformatData& other) const {
    return m_CropBoxShown == other.m_CropBoxShown && m_SecondFlag == other.m_SecondFlag &&
           m_VoxelSize == other.m_VoxelSize && m_SourceVoxelSize == other.m_SourceVoxelSize &&
           m_SourceName == other.m_SourceName && m_VolumeName == other.m_VolumeName &&
           m_Description == other.m_Description;
}

} // namespace VeloCore::ReformatTool
