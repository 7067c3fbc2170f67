#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include <wx/string.h>

class wxTextCtrl;

namespace VantelGUIFramework::Basics {

// What a text field may hold, kept as typing keeps it whatever puts the text in: a paste, a drop, an
// input method. The toolkit keeps no length on a multi-line field, and a field whose text is set again
// inside the toolkit's own change of it (its text event during a paste) ends the program in the
// toolkit: so the field is mended once that change is over. Of what came in, the field keeps what
// `clean` makes of it (the characters it may hold) up to the limit, in the place it came to, and the
// text around it as it was. GUI thread only.
class HeldText {
public:
    // What a character takes of the limit: one (the limit counts characters) or its bytes in UTF-8 (the
    // limit counts what a file name of the system holds).
    using Measure = std::size_t (*)(wxUniChar character);
    static std::size_t OneEach(wxUniChar character);
    static std::size_t Utf8Bytes(wxUniChar character);

    // `limit` is the most the field holds (0: no limit), counted by `measure`; `clean` answers the
    // characters the field may hold of a text (none: every character).
    HeldText(wxTextCtrl& field, std::size_t limit, std::function<wxString(const wxString&)> clean = {},
             Measure measure = OneEach);
    ~HeldText();
    HeldText(const HeldText&) = delete;
    HeldText& operator=(const HeldText&) = delete;

    // From the field's text event: takes what the field holds now against what it held. When that is
    // more than it may hold, the field holds what it may once the toolkit's change is over, the caret
    // after what came in. Whether something was left out for the limit (the caller says the limit).
    bool Take();
    // The text set by the program (no text event), as it is: a longer one stored before is cut only
    // when the user changes it.
    void Set(const wxString& text);
    // What the field holds, or will hold once mended: what the caller reads as the field's text.
    const wxString& Value() const;

    // The text on one line, as a single-line field holds what comes in: each line break a space.
    static wxString OnOneLine(const wxString& text);

    // For a field whose every character is kept or left out by itself, without a limit (no state
    // needed): what `clean` makes of the field's text, which the field holds once the toolkit's change
    // is over, the caret after the characters kept before it.
    static wxString CleanAfterChange(wxTextCtrl& field,
                                     const std::function<wxString(const wxString&)>& clean);

    // The text of `before` changed into `after`, held: what came in (between the text both keep at
    // their start and at their end) cleaned and cut so that the whole stays within the limit; `caret`
    // set after what came in, `cut` whether the limit left something out.
    static wxString Hold(const wxString& before, const wxString& after, std::size_t limit,
                         const std::function<wxString(const wxString&)>& clean, long& caret, bool& cut,
                         Measure measure = OneEach);
    // What the text takes of a limit counted by the measure.
    static std::size_t Size(const wxString& text, Measure measure);

private:
    struct State;
    wxTextCtrl& m_Field;
    std::shared_ptr<State> m_State;
};

} // namespace VantelGUIFramework::Basics
