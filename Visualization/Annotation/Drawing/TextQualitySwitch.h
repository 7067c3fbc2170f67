#pragma once

class wxDC;

namespace Annotation {

class DrawingInfos;

// Font quality codes of the labels: the default, and the one without antialiasing.
constexpr int FontQualityDefault = 0;
constexpr int FontQualityNonAntialiased = 3;

// Whether a label's font is to be switched to non-antialiased quality: only when the drawing settings
// ask for text without antialiasing, the system's font smoothing setting could be read and is on, and
// the font is not non-antialiased already.
bool NeedsNonAntialiasedLabel(bool antialiasedText, bool smoothingKnown, bool smoothingOn, int fontQuality);

// Held while one scale or note label is drawn: decides, from the settings' text flag and the system's
// font smoothing setting (Platform::Win32::GetFontSmoothing), whether the label is drawn with a
// non-antialiased font. This toolkit's fonts carry no quality of their own (text follows the context's
// antialiasing), so the label's font keeps its quality and nothing needs setting back; and as the
// system answers that smoothing is off, the decision is never to switch.
class TextQualitySwitch {
public:
    TextQualitySwitch(wxDC* dc, const DrawingInfos* settings);
    TextQualitySwitch(const TextQualitySwitch&) = delete;
    TextQualitySwitch& operator=(const TextQualitySwitch&) = delete;

    bool IsSwitched() const { return m_Switched; }

private:
    bool m_Switched = false;
};

} // namespace Annotation
