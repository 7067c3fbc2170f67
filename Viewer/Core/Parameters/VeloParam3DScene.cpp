/*
 * Loads, saves, compares and dumps five settings for rendering the 3D views. Loading is all or
 * nothing, and saving first loads the stored section to see whether a write is needed. The three
 * switches are stored as 0 or 1, the quality and the volume mapper as text. Keys are addressed
 * relative to a path, which must be selected on the same store object just before.
 */
#include "Core/Parameters/VeloParam3DScene.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/KeywordSets.h"
#include "Core/Vocabulary/ParameterKeys.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

using namespace VeloKeys::Scene3D;

VeloParam3DScene::VeloParam3DScene() : VeloParameter(wxS("3DScene")) {
    SetDefaults();
}

VeloParam3DScene::VeloParam3DScene(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParam3DScene*>(&other))
        *this = *same;
    else
        SetDefaults();
}

void VeloParam3DScene::SetDefaults() {
    m_Shading = true;
    m_Quality = 1;
    m_No3D = false;
    m_InitNo3D = false;
    m_PreferredVolumeMapper = 0;
}

bool VeloParam3DScene::Load(const wxString& suffix) {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    double number = 0.0;
    wxString text;
    // Once an entry is missing, "whole" stays false and the && skips every later read. If the
    // quality is missing, the shading has already been assigned, the other entries are not read,
    // and the final else resets all five members, the shading included.
    bool whole = paths.ReadDouble(Shading.GetKey(), number, true);
    if (whole)
        m_Shading = number != 0.0;
    whole = whole && paths.ReadString(Quality.GetKey(), text, true);
    if (whole)
        m_Quality = StringToQuality(text);
    whole = whole && paths.ReadDouble(No3D.GetKey(), number, true);
    if (whole)
        m_No3D = number != 0.0;
    whole = whole && paths.ReadDouble(InitNo3D.GetKey(), number, true);
    if (whole)
        m_InitNo3D = number != 0.0;
    whole = whole && paths.ReadString(PreferredVolumeMapper.GetKey(), text, true);
    if (whole)
        m_PreferredVolumeMapper = StringToVolumeMapper(text);
    else
        SetDefaults();
    return whole;
}

bool VeloParam3DScene::Save(const wxString& suffix) {
    return SaveTo(VeloConfigPaths::GetInstance(), suffix);
}

bool VeloParam3DScene::SaveTo(VeloConfigPaths& store, const wxString& suffix) {
    VeloParam3DScene stored;
    // The result of Load has to be tested as well as the values, because a failed load leaves
    // defaults. A default scene would equal those, and its entries would never reach an empty
    // store.
    if (stored.Load(suffix) && stored == *this)
        return false;
    // Load selected the path on the process-wide instance. The given store may be another object,
    // so it needs its own selection.
    store.SetPath(GetKeyPath(suffix), false);
    bool written = store.WriteDouble(Shading.GetKey(), m_Shading ? 1.0 : 0.0, true);
    // The write stands to the left of the &&, so it runs even after an earlier one failed. The
    // other way round, the first failure would skip all remaining entries.
    written = store.WriteString(Quality.GetKey(), QualityToString(m_Quality), true) && written;
    written = store.WriteDouble(No3D.GetKey(), m_No3D ? 1.0 : 0.0, true) && written;
    written = store.WriteDouble(InitNo3D.GetKey(), m_InitNo3D ? 1.0 : 0.0, true) && written;
    written =
        store.WriteString(PreferredVolumeMapper.GetKey(), VolumeMapperToKey(m_PreferredVolumeMapper), true) &&
        written;
    return FinishSave(store, written);
}

wxString VeloParam3DScene::ToString() const {
    const wxString end = wxS("\n");
    // Quality and mapper use the same conversions as SaveTo, so the dump shows them as they are
    // stored.
    return TextEntry(Shading, FormatSwitch(m_Shading)) + end +
           TextEntry(Quality, QualityToString(m_Quality)) + end + TextEntry(No3D, FormatSwitch(m_No3D)) +
           end + TextEntry(InitNo3D, FormatSwitch(m_InitNo3D)) + end +
           TextEntry(PreferredVolumeMapper, VolumeMapperToKey(m_PreferredVolumeMapper)) + end;
}

bool VeloParam3DScene::operator==(const VeloParam3DScene& other) const {
    return m_Shading == other.m_Shading && m_Quality == other.m_Quality && m_No3D == other.m_No3D &&
           m_InitNo3D == other.m_InitNo3D && m_PreferredVolumeMapper == other.m_PreferredVolumeMapper;
}
