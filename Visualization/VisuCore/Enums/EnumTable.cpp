/*
 * Answers table lookups by linear scans in which the first match wins, and finds a kind by
 * clearing the low 8 bits of a code.
 */
#include "VisuCore/Enums/EnumTable.h"

namespace {

constexpr std::int32_t KindOf(std::int32_t code) {
    return code & ~std::int32_t(0xff);
}

} // namespace

std::string EnumRows::ToString(int index) const {
    return m_Rows[IsValid(index) ? index : 0].name;
}

int EnumRows::FromString(std::string_view name) const {
    if (name.empty())
        return 0;
    for (int i = 0; i < m_Count; ++i)
        if (name == m_Rows[i].name)
            return i;
    return 0;
}

bool EnumRows::IsKindOf(int a, int b) const {
    // Only a's code is masked, so a variant as b never matches: 1025 becomes 1024, the code of
    // e_Implant but not of e_Implant_Cylinder.
    return IsValid(a) && IsValid(b) && KindOf(m_Rows[a].code) == m_Rows[b].code;
}

int EnumRows::FromCode(std::int32_t code) const {
    for (int i = 0; i < m_Count; ++i)
        if (m_Rows[i].code == code)
            return i;
    return 0;
}

int EnumRows::GetKind(int index) const {
    return IsValid(index) ? FromCode(KindOf(m_Rows[index].code)) : 0;
}
