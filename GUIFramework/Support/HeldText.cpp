/*
 * Keeps a text field within a limit and a set of allowed characters by comparing its text with the
 * text last accepted. Take hands both to Hold, which finds the changed stretch, cleans it and cuts
 * it to the room left. The result is stored in the state at once, while the field is corrected
 * later through CallAfter. The queued call shares ownership of that state, so it stays valid after
 * the HeldText is gone. CleanAfterChange does the same job without state or limit, and so cleans
 * the whole text.
 */
#include "Support/HeldText.h"

#include <algorithm>

#include <wx/textctrl.h>

namespace VantelGUIFramework::Basics {

struct HeldText::State {
    std::size_t limit = 0;
    Measure measure = OneEach;
    std::function<wxString(const wxString&)> clean;
    wxString value;
    long caret = 0;
    bool mendPending = false;
};

namespace {

wxString Cleaned(const std::function<wxString(const wxString&)>& clean, const wxString& text) {
    return clean ? clean(text) : text;
}

// The longest start of the text that takes at most `room` of the limit.
void CutTo(wxString& text, std::size_t room, HeldText::Measure measure) {
    std::size_t taken = 0;
    std::size_t kept = 0;
    for (const wxUniChar character : text) {
        // A character is kept only if it fits whole: with room 5 and letters of two bytes the sum
        // runs 2, 4, 6, so two are kept.
        taken += measure(character);
        if (taken > room)
            break;
        ++kept;
    }
    text.Truncate(kept);
}

} // namespace

HeldText::HeldText(wxTextCtrl& field, std::size_t limit, std::function<wxString(const wxString&)> clean,
                   Measure measure)
    : m_Field(field), m_State(std::make_shared<State>()) {
    m_State->limit = limit;
    m_State->measure = measure;
    m_State->clean = std::move(clean);
    // Taken as it is, even over the limit; nothing is cut until a change comes through Take.
    m_State->value = field.GetValue();
}

HeldText::~HeldText() = default;

std::size_t HeldText::OneEach(wxUniChar) {
    return 1;
}

std::size_t HeldText::Utf8Bytes(wxUniChar character) {
    const wxUint32 point = character.GetValue();
    return point < 0x80 ? 1 : point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
}

std::size_t HeldText::Size(const wxString& text, Measure measure) {
    std::size_t size = 0;
    for (const wxUniChar character : text)
        size += measure(character);
    return size;
}

wxString HeldText::Hold(const wxString& before, const wxString& after, std::size_t limit,
                        const std::function<wxString(const wxString&)>& clean, long& caret, bool& cut,
                        Measure measure) {
    const std::size_t shorter = std::min(before.length(), after.length());
    std::size_t start = 0;
    while (start < shorter && before[start] == after[start])
        ++start;
    std::size_t end = 0;
    // Stopping at what the start left over keeps the two stretches from overlapping: for "aa"
    // changed to "aaa" the start takes 2, the end 0, and one "a" counts as added.
    while (end < shorter - start && before[before.length() - 1 - end] == after[after.length() - 1 - end])
        ++end;
    const wxString head = Cleaned(clean, after.Left(start));
    const wxString tail = Cleaned(clean, after.Right(end));
    wxString added = Cleaned(clean, after.Mid(start, after.length() - start - end));
    cut = false;
    if (limit > 0) {
        const std::size_t kept = Size(head, measure) + Size(tail, measure);
        // For "abcdef" changed to "abcXYZdef" with limit 8, the kept text takes 6, so 2 are left
        // and "XY" goes in. The test also keeps the unsigned subtraction from wrapping.
        const std::size_t room = kept < limit ? limit - kept : 0;
        if (Size(added, measure) > room) {
            CutTo(added, room, measure);
            cut = true;
        }
    }
    wxString held = head + added + tail;
    // The kept text alone can exceed the limit, when a longer one was stored by the program, so
    // the whole is cut from its end.
    if (limit > 0 && Size(held, measure) > limit) {
        CutTo(held, limit, measure);
        cut = true;
    }
    caret = static_cast<long>(std::min(head.length() + added.length(), held.length()));
    return held;
}

bool HeldText::Take() {
    const wxString now = m_Field.GetValue();
    long caret = 0;
    bool cut = false;
    const wxString held =
        Hold(m_State->value, now, m_State->limit, m_State->clean, caret, cut, m_State->measure);
    m_State->value = held;
    m_State->caret = caret;
    // A mend already queued reads the state when it runs, so it picks up this newer value and
    // caret.
    if (held == now || m_State->mendPending)
        return cut;
    // Queued on the field itself, so that a field gone before its turn takes the mend with it.
    m_State->mendPending = true;
    wxTextCtrl* field = &m_Field;
    std::shared_ptr<State> state = m_State;
    field->CallAfter([field, state] {
        state->mendPending = false;
        if (field->GetValue() == state->value)
            return;
        // ChangeValue sends no text event, so the mend does not lead back into Take.
        field->ChangeValue(state->value);
        field->SetInsertionPoint(std::min(state->caret, field->GetLastPosition()));
    });
    return cut;
}

wxString HeldText::OnOneLine(const wxString& text) {
    wxString line = text;
    line.Replace("\r\n", " ");
    line.Replace("\n", " ");
    line.Replace("\r", " ");
    return line;
}

wxString HeldText::CleanAfterChange(wxTextCtrl& field,
                                    const std::function<wxString(const wxString&)>& clean) {
    const wxString typed = field.GetValue();
    const wxString cleaned = clean(typed);
    if (cleaned == typed)
        return cleaned;
    wxTextCtrl* target = &field;
    field.CallAfter([target, clean] {
        // Read again, as the text may have changed since the call was queued.
        const wxString now = target->GetValue();
        const wxString kept = clean(now);
        if (kept == now)
            return;
        // Cleaning only the text before the caret gives its new place: if two of five characters
        // there are dropped, it lands at 3.
        const long caret =
            static_cast<long>(clean(now.Left(static_cast<size_t>(target->GetInsertionPoint()))).length());
        target->ChangeValue(kept);
        target->SetInsertionPoint(std::min(caret, target->GetLastPosition()));
    });
    return cleaned;
}

void HeldText::Set(const wxString& text) {
    m_State->value = text;
    // Setting an equal text again would needlessly move the caret.
    if (m_Field.GetValue() != text)
        m_Field.ChangeValue(text);
}

const wxString& HeldText::Value() const {
    return m_State->value;
}

} // namespace VantelGUIFramework::Basics
