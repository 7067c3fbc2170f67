#pragma once

#include "Core/Slicing/SliceType.h"

#include <map>

namespace VeloCore::SlicingTool {

// The slicing tool's slice types of every main-frame tab: tab kind, then slice type, each in ascending
// order. Copied by value.
class Presets {
public:
    using Tab = std::map<int, SliceType>;
    using Tabs = std::map<int, Tab>;

    virtual ~Presets() = default;

    void Clear() { m_Tabs.clear(); }
    // A copy of the tab; empty when absent.
    Tab GetTab(int tabKind) const;
    void SetTab(int tabKind, const Tab& tab) { m_Tabs[tabKind] = tab; }
    bool HasTab(int tabKind) const { return m_Tabs.count(tabKind) != 0; }
    // A copy of the record, or a default one (slice type 0) when the tab or the slice type is absent.
    SliceType GetSliceType(int tabKind, int sliceType) const;
    // Inserts or replaces, making the tab when needed.
    void SetSliceType(int tabKind, int sliceType, const SliceType& record) { m_Tabs[tabKind][sliceType] = record; }
    // Replaces only an entry that exists.
    void UpdateSliceType(int tabKind, int sliceType, const SliceType& record);
    const Tabs& GetTabs() const { return m_Tabs; }
    bool IsEmpty() const { return m_Tabs.empty(); }

    // The same tab kinds and, tab by tab, the same slice types with equal records.
    bool operator==(const Presets& other) const;
    bool operator!=(const Presets& other) const { return !(*this == other); }

private:
    Tabs m_Tabs;
};

} // namespace VeloCore::SlicingTool
