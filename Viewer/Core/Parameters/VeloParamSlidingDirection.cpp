/*
 * Holds one inversion flag per view type and keeps the whole map as a single text entry in the
 * store. Load lays the stored pairs over a map of defaults, and Save writes only when its map
 * differs from what Load finds. IsInverted answers from memory without touching the store.
 */
#include "Core/Parameters/VeloParamSlidingDirection.h"

#include "Core/Config/PairText.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ParameterKeys.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

#include <algorithm>

using VeloKeys::SlidingDirection::IsSlidingDirectionInverted;

namespace {

bool FlagOf(const wxString& text) {
    if (text.CmpNoCase(wxS("true")) == 0)
        return true;
    // A sign makes no number here: "-1" is not inverted.
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                     [](wxUniChar c) { return c >= '0' && c <= '9'; });
    // Looking for a digit other than 0 avoids a conversion, so no length can overflow: "007" is
    // true, "000" is false.
    return digits && std::any_of(text.begin(), text.end(), [](wxUniChar c) { return c != '0'; });
}

wxString FlagText(bool inverted) {
    return inverted ? wxS("1") : wxS("0");
}

} // namespace

VeloParamSlidingDirection::VeloParamSlidingDirection() : VeloParameter(wxS("SlidingDirection")) {
    // The map starts empty; without this a new section would differ from a loaded one, which has
    // an entry for each listed view type.
    SetDefaults();
}

VeloParamSlidingDirection::VeloParamSlidingDirection(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamSlidingDirection*>(&other))
        *this = *same;
    else
        SetDefaults();
}

void VeloParamSlidingDirection::SetDefaults() {
    for (const int type : GetAllViewTypes())
        m_Inverted[type] = false;
}

bool VeloParamSlidingDirection::Load(const wxString& suffix) {
    SetDefaults();
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    wxString text;
    // The pairs overlay the defaults: a view type absent from the text stays not inverted, and of
    // two pairs for the same type the last one counts.
    if (paths.ReadString(IsSlidingDirectionInverted.GetKey(), text, true))
        for (const auto& [key, flag] : SplitPairText(text))
            m_Inverted[StringToViewType(key)] = FlagOf(flag);
    return true;
}

bool VeloParamSlidingDirection::Save(const wxString& suffix) {
    VeloParamSlidingDirection stored;
    stored.Load(suffix);
    // Keys count as well as flags: an extra entry that is false still makes the maps differ and
    // causes a write.
    if (stored == *this)
        return false;
    TextPairs pairs;
    for (const auto& [type, inverted] : m_Inverted)
        pairs.emplace_back(ViewTypeToString(type), FlagText(inverted));
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    return FinishSave(paths.WriteString(IsSlidingDirectionInverted.GetKey(), JoinPairText(pairs), true));
}

wxString VeloParamSlidingDirection::ToString() const {
    wxString text;
    for (const auto& [type, inverted] : m_Inverted)
        text << ViewTypeToString(type) << wxS(" : ") << FlagText(inverted) << wxS("\n");
    return text;
}

bool VeloParamSlidingDirection::IsInverted(int viewType) const {
    // Uses find because operator[] would add an entry for an unknown type, which a const method
    // cannot do and which would upset the comparison in Save.
    const auto found = m_Inverted.find(viewType);
    return found != m_Inverted.end() && found->second;
}
