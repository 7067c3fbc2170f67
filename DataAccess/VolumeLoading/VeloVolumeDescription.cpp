/*
 * Strips stored quotes from texts and resets a description's voxel size.
 */
#include "VolumeLoading/VeloVolumeDescription.h"

std::string VeloVolumeDescription::Unquote(const std::string& text) {
    if (text.empty() || text[0] != '\'')
        return text;
    const std::string::size_type last = text.rfind('\'');
    // With last at 1 nothing lies between the quotes: '' is kept, while 'A' gives A.
    if (last == std::string::npos || last < 2)
        return text;
    return text.substr(1, last - 1);
}

void VeloVolumeDescription::ClearSpacing() {
    rowSpacing = 0.0;
    columnSpacing = 0.0;
    sliceThickness = 0.0;
    spacingValid = false;
}
