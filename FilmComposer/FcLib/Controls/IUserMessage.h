#pragma once

#include <wx/string.h>

namespace FcLib {

class CtrlFrame;

// The sink of the messages the controls of a page give the user (limits reached, refusals).
class IUserMessage {
public:
    virtual void ShowMessage(CtrlFrame* control, const wxString& text) = 0;
    virtual ~IUserMessage() = default;
};

// The sink of trees built for printing: nobody reads the messages.
class DummyMessanger : public IUserMessage {
public:
    void ShowMessage(CtrlFrame*, const wxString&) override {}
};

} // namespace FcLib
