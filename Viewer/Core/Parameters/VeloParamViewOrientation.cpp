/*
 * Loads, saves and prints four orientation switches, and moves switches found in the older
 * application group to the shared group on the way. The reads and writes go through two small
 * helpers that depend on the path last set on the one VeloConfigPaths instance, so each method
 * selects its group first. Load starts from SetDefaults and replaces those values only with what
 * it finds. Save calls Load on a temporary copy, so saving can trigger the move as well.
 */
#include "Core/Parameters/VeloParamViewOrientation.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ParameterKeys.h"

using namespace VeloKeys::ViewOrientation;

namespace {

const wxString SectionName = wxS("ViewOrientation");

// The local flag picks the store: true for the user's own, false for the machine-wide one.
bool Read(const VeloKeyword& keyword, wxString& text, bool local) {
    return VeloConfigPaths::GetInstance().ReadString(keyword.GetKey(), text, local);
}

bool Write(const VeloKeyword& keyword, const wxString& text) {
    return VeloConfigPaths::GetInstance().WriteString(keyword.GetKey(), text, true);
}

} // namespace

VeloParamViewOrientation::VeloParamViewOrientation() : VeloParameter(SectionName) {
    SetDefaults();
}

// Takes the switches as given; SetDefaults is not called, so machine-wide values play no part.
VeloParamViewOrientation::VeloParamViewOrientation(bool frontToBack, bool headToFeet, bool leftToRight,
                                                   bool buccalToLingual)
    : VeloParameter(SectionName), m_FrontToBack(frontToBack), m_HeadToFeet(headToFeet),
      m_LeftToRight(leftToRight), m_BuccalToLingual(buccalToLingual) {}

VeloParamViewOrientation::VeloParamViewOrientation(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamViewOrientation*>(&other)) {
        *this = *same;
    } else {
        SetDefaults();
    }
}

bool VeloParamViewOrientation::Load(const wxString& suffix) {
    // Must come before the SetPath below, because SetDefaults leaves the path on the group of the
    // empty suffix.
    SetDefaults();
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), true);
    wxString front;
    wxString head;
    wxString left;
    const bool haveFront = Read(FrontToBack, front, true);
    const bool haveHead = Read(HeadToFeet, head, true);
    const bool haveLeft = Read(LeftToRight, left, true);
    wxString buccal;
    // All three or none: with front to back and head to feet present but left to right missing,
    // neither is taken from here and the older group is tried.
    if (haveFront && haveHead && haveLeft) {
        m_FrontToBack = SwitchFromText(front);
        m_HeadToFeet = SwitchFromText(head);
        m_LeftToRight = SwitchFromText(left);
        // Optional: when it is absent, the default stays and the load still succeeds.
        if (Read(BuccalToLingual, buccal, true)) {
            m_BuccalToLingual = SwitchFromText(buccal);
        }
        return true;
    }

    paths.SetPath(GetKeyPath(suffix), false);
    wxString oldFront;
    wxString oldHead;
    // Both switches are needed for a move, so the second read is skipped once the first fails.
    const bool haveOld = Read(FrontToBack, oldFront, true) && Read(HeadToFeet, oldHead, true);
    // Read before the older group goes: once moved, the shared group is its only place.
    if (Read(BuccalToLingual, buccal, true)) {
        m_BuccalToLingual = SwitchFromText(buccal);
    }
    if (!haveOld) {
        return false;
    }
    // The shared group gets all four switches, so that the next load finds the three it needs there
    // instead of falling back to the defaults.
    const bool leftToRight = !haveLeft || SwitchFromText(left);
    paths.SetPath(GetKeyPath(suffix), true);
    bool moved = Write(FrontToBack, oldFront);
    moved = Write(HeadToFeet, oldHead) && moved;
    moved = Write(LeftToRight, SwitchToText(leftToRight)) && moved;
    moved = Write(BuccalToLingual, SwitchToText(m_BuccalToLingual)) && moved;
    paths.SetPath(GetKeyPath(suffix), false);
    // Deleting the group also writes the store out, the moved values with it.
    moved = moved && paths.DeleteGroup(GetKeyPath(wxString()), true, false);
    // These three change only after a complete move and otherwise keep their defaults, while
    // buccal to lingual may already have been taken above.
    if (moved) {
        m_FrontToBack = SwitchFromText(oldFront);
        m_HeadToFeet = SwitchFromText(oldHead);
        m_LeftToRight = leftToRight;
    }
    return moved;
}

bool VeloParamViewOrientation::Save(const wxString& suffix) {
    VeloParamViewOrientation stored;
    if (stored.Load(suffix) && stored == *this) {
        return false;
    }
    // Load ends on whichever group it used last, so the shared one is selected again.
    VeloConfigPaths::GetInstance().SetPath(GetKeyPath(suffix), true);
    bool written = Write(FrontToBack, SwitchToText(m_FrontToBack));
    written = Write(HeadToFeet, SwitchToText(m_HeadToFeet)) && written;
    written = Write(LeftToRight, SwitchToText(m_LeftToRight)) && written;
    written = Write(BuccalToLingual, SwitchToText(m_BuccalToLingual)) && written;
    return FinishSave(written);
}

bool VeloParamViewOrientation::DeleteStored(const wxString& suffix) {
    return VeloConfigPaths::GetInstance().DeleteGroup(GetKeyPath(suffix), true, true);
}

wxString VeloParamViewOrientation::ToString() const {
    return TextEntry(FrontToBack, FormatSwitch(m_FrontToBack)) + wxS("\n") +
           TextEntry(HeadToFeet, FormatSwitch(m_HeadToFeet)) + wxS("\n") +
           TextEntry(LeftToRight, FormatSwitch(m_LeftToRight)) + wxS("\n") +
           TextEntry(BuccalToLingual, FormatSwitch(m_BuccalToLingual)) + wxS("\n");
}

void VeloParamViewOrientation::SetDefaults() {
    m_FrontToBack = true;
    m_HeadToFeet = false;
    m_LeftToRight = true;
    m_BuccalToLingual = true;
    // Machine-wide defaults are looked up without a suffix, so they are the same whatever suffix
    // is being loaded.
    VeloConfigPaths::GetInstance().SetPath(GetKeyPath(wxString()), true);
    wxString text;
    if (Read(FrontToBack, text, false)) {
        m_FrontToBack = SwitchFromText(text);
    }
    if (Read(HeadToFeet, text, false)) {
        m_HeadToFeet = SwitchFromText(text);
    }
    if (Read(LeftToRight, text, false)) {
        m_LeftToRight = SwitchFromText(text);
    }
}

bool VeloParamViewOrientation::operator==(const VeloParamViewOrientation& other) const {
    return m_FrontToBack == other.m_FrontToBack && m_HeadToFeet == other.m_HeadToFeet &&
           m_LeftToRight == other.m_LeftToRight && m_BuccalToLingual == other.m_BuccalToLingual;
}
