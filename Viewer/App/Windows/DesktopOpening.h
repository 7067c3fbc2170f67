#pragma once

#include <wx/string.h>

#include <functional>

class wxWindow;

namespace Velo {

// Opens a page, a document or a folder with the desktop's opener and watches it until it ends, so that
// it is reaped at once and its answer is not lost: an opener that cannot start, or ends with a failure
// (no program for the target, a target it cannot reach), is told in a message box over `parent` with
// the caption given, `failure` (which names what was to be opened) followed by the opener's own words,
// and the same is logged. `opened`, when given, is called once the opener has ended well. Nothing is told
// or called once `parent` is gone (the opener is then left to the launcher, which reaps it). Answers
// whether the opener started. GUI thread.
bool OpenOnDesktop(wxWindow* parent, const wxString& target, const wxString& failure, const wxString& caption,
                   std::function<void()> opened = {});

} // namespace Velo
