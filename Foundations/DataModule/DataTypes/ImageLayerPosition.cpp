#include "DataTypes/ImageLayerPosition.h"

namespace Orvane::DataModule {

// Rows in value order: the codes (the first is written) and the description.
const MappedCodeTable& ImageLayerPosition::GetTable() {
    static const MappedCodeTable table({
        {{"??"}, "Unknown"},
        {{"LINGUAL", "L"}, "Lingual Image Layer"},
        {{"AXIAL", "A"}, "Axial Image Layer"},
        {{"VESTIBULAR", "V"}, "Vestibular Image Layer"},
    });
    return table;
}

} // namespace Orvane::DataModule
