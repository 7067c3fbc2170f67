/*
 * Fills in and interprets the character sets of a data set, where position 0 is the initial set
 * and later positions are extensions.
 */
#include "DataTypes/MultiCharSetDataType.h"

namespace Orvane::DataModule {

MultiCharSetDataType::MultiCharSetDataType(CharSet::Enum value) {
    if (value == CharSet::ISO_2022_IR_87 || value == CharSet::ISO_2022_IR_149 ||
        value == CharSet::ISO_2022_IR_159) {
        (*this)[0].SetValue(CharSet::ISO_2022_IR_6);
        (*this)[1].SetValue(value);
    } else {
        (*this)[0].SetValue(value);
    }
}

std::size_t MultiCharSetDataType::FromString(const std::string& text, const std::string& separator) {
    Base::FromString(text, separator);
    // Empty pieces are not stored, so a text of separators alone also ends up here as the default
    // repertoire.
    if (m_Values.empty()) {
        (*this)[0].SetValue(CharSet::DefaultRepertoire);
    } else if (GetValue(0).IsNull()) {
        (*this)[0].FromString(CharSet::ToCode(CharSet::ISO_2022_IR_6, ""));
    }
    return Count();
}

bool MultiCharSetDataType::IsSpecific(bool check) const {
    if (!check) {
        return true;
    }
    if (IsNull()) {
        return false;
    }
    // The default repertoire followed by a second set still counts as specific.
    return !(Count() == 1 && !GetValue(0).IsNull() && GetValue(0).GetValue() == CharSet::DefaultRepertoire);
}

CharSet::Enum MultiCharSetDataType::ValueAt(unsigned int position) const {
    const auto& element = GetValue(position);
    return element.IsNull() ? CharSet::DefaultRepertoire : element.GetValue();
}

} // namespace Orvane::DataModule
