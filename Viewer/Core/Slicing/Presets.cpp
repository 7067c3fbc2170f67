/*
 * Looks up, replaces and compares slice type records in the nested maps of tabs. Look-ups hand out
 * copies, so a changed record takes effect only when it is stored again.
 */
#include "Core/Slicing/Presets.h"

namespace VeloCore::SlicingTool {

Presets::Tab Presets::GetTab(int tabKind) const {
    const auto tab = m_Tabs.find(tabKind);
    return tab != m_Tabs.end() ? tab->second : Tab();
}

SliceType Presets::GetSliceType(int tabKind, int sliceType) const {
    const auto tab = m_Tabs.find(tabKind);
    if (tab == m_Tabs.end()) {
        return SliceType();
    }
    const auto entry = tab->second.find(sliceType);
    return entry != tab->second.end() ? entry->second : SliceType();
}

void Presets::UpdateSliceType(int tabKind, int sliceType, const SliceType& record) {
    const auto tab = m_Tabs.find(tabKind);
    if (tab == m_Tabs.end()) {
        return;
    }
    // Uses find because the index operator would insert a default record for a missing slice type.
    const auto entry = tab->second.find(sliceType);
    if (entry != tab->second.end()) {
        entry->second = record;
    }
}

bool Presets::operator==(const Presets& other) const {
    if (m_Tabs.size() != other.m_Tabs.size()) {
        return false;
    }
    // Both maps are in ascending key order and equal in size, so walking them in step pairs
    // matching keys and cannot run past the other's end. Records compare with SliceType's
    // tolerance for numbers.
    for (auto a = m_Tabs.begin(), b = other.m_Tabs.begin(); a != m_Tabs.end(); ++a, ++b) {
        if (a->first != b->first || a->second.size() != b->second.size()) {
            return false;
        }
        for (auto x = a->second.begin(), y = b->second.begin(); x != a->second.end(); ++x, ++y) {
            if (x->first != y->first || x->second != y->second) {
                return false;
            }
        }
    }
    return true;
}

} // namespace VeloCore::SlicingTool
