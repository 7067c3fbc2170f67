#include "Core/Parameters/VeloParamSlidingDirection.h"

#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ParameterKeys.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

#include <wx/tokenzr.h>

using VeloKeys::SlidingDirection::IsSlidingDirectionInverted;

namespace {

bool FlagOf(const wxString& text) {
    if (text.CmpNoCase("true") == 0)
        return true;
    if (text.CmpNoCase("false") == 0)
        return false;
    long number = 0;
    return text.ToLong(&number) && number != 0;
}

} // namespace

VeloParamSlidingDirection::VeloParamSlidingDirection() : VeloParameter(wxS("SlidingDirection")) {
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
    if (paths.ReadString(IsSlidingDirectionInverted.GetKey(), text, true)) {
        wxStringTokenizer parts(text, "|");
        while (parts.HasMoreTokens()) {
            const wxString key = parts.GetNextToken();
            const wxString flag = parts.HasMoreTokens() ? parts.GetNextToken() : wxString();
            m_Inverted[StringToViewType(key)] = FlagOf(flag);
        }
    }
    return true;
}

bool VeloParamSlidingDirection::IsInverted(int viewType) const {
    const auto found = m_Inverted.find(viewType);
    return found != m_Inverted.end() && found->second;
}
