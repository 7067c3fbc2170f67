#pragma once

// The graphic-object sections a handler of the tab hears, kept whole and in order, and their comparison
// with the sections a row's or a list's request is meant to carry: every value, the mesh parts and the
// region notice included (the section's own comparison leaves those two out).
#include "Core/Parameters/VeloParamGraphicObject.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ToolsTest {

using SentSection = std::pair<int, VeloParamGraphicObject>;

inline std::string PartText(const MeshPartItem& part) {
    return std::to_string(part.m_PartId) + (part.m_Visible ? " shown " : " hidden ") + std::to_string(part.m_Red) +
           "," + std::to_string(part.m_Green) + "," + std::to_string(part.m_Blue) + "," +
           std::to_string(part.m_Alpha) + " " + std::string(part.m_Name.utf8_str());
}

inline bool SameNotice(const ClipSurfaceNotice& a, const ClipSurfaceNotice& b) {
    return a.m_Name == b.m_Name && a.m_Valid == b.m_Valid && a.m_Flag1 == b.m_Flag1 && a.m_Flag2 == b.m_Flag2 &&
           a.m_Flag3 == b.m_Flag3 && a.m_Flag4 == b.m_Flag4;
}

inline ::testing::AssertionResult SameSections(const std::vector<SentSection>& expected,
                                               const std::vector<SentSection>& heard) {
    if (expected.size() != heard.size())
        return ::testing::AssertionFailure() << heard.size() << " sections heard, " << expected.size() << " expected";
    for (size_t i = 0; i < expected.size(); ++i) {
        const VeloParamGraphicObject& want = expected[i].second;
        const VeloParamGraphicObject& got = heard[i].second;
        std::vector<std::string> wantParts, gotParts;
        for (const MeshPartItem& part : want.m_MeshParts)
            wantParts.push_back(PartText(part));
        for (const MeshPartItem& part : got.m_MeshParts)
            gotParts.push_back(PartText(part));
        if (expected[i].first != heard[i].first || want != got || wantParts != gotParts ||
            !SameNotice(want.m_Notice, got.m_Notice))
            return ::testing::AssertionFailure()
                   << "section " << i << ": heard " << heard[i].first << "\n"
                   << got.ToString().utf8_str() << "exclusive " << got.m_Exclusive << ", " << gotParts.size()
                   << " parts, notice \"" << got.m_Notice.m_Name << "\"\nexpected " << expected[i].first << "\n"
                   << want.ToString().utf8_str() << "exclusive " << want.m_Exclusive << ", " << wantParts.size()
                   << " parts, notice \"" << want.m_Notice.m_Name << "\"";
    }
    return ::testing::AssertionSuccess();
}

// A section of the object with the values a test names set.
template <class Set> VeloParamGraphicObject Section(int id, int type, Set set) {
    VeloParamGraphicObject section(id, type);
    set(section);
    return section;
}

inline VeloParamGraphicObject Section(int id, int type) {
    return VeloParamGraphicObject(id, type);
}

} // namespace ToolsTest
