/*
 * Decides once, at construction, whether a label needs a non-antialiased font, by handing the
 * settings' text flag and the system's smoothing setting to a stateless predicate; a null context
 * or null settings leaves the answer at false.
 */
#include "Annotation/Drawing/TextQualitySwitch.h"

#include "Annotation/Placement/DrawingInfos.h"
#include "Win32/FontSmoothing.h"

namespace Annotation {

bool NeedsNonAntialiasedLabel(bool antialiasedText, bool smoothingKnown, bool smoothingOn, int fontQuality) {
    return !antialiasedText && smoothingKnown && smoothingOn && fontQuality != FontQualityNonAntialiased;
}

TextQualitySwitch::TextQualitySwitch(wxDC* dc, const DrawingInfos* settings) {
    if (dc == nullptr || settings == nullptr)
        return;
    bool smoothing = false;
    const bool known = Platform::Win32::GetFontSmoothing(smoothing);
    m_Switched = NeedsNonAntialiasedLabel(settings->GetTextFlag(), known, smoothing, FontQualityDefault);
}

} // namespace Annotation
