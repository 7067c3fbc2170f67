#pragma once

#include <wx/event.h>

// The four notifications of the implant library (ImplantObservable), events of identifier 0 with an
// integer and a string, made to be queued from another thread (their copies copy the string whole).
// Progress carries the percent as its integer and the current message as its string; the others carry
// nothing.
wxDECLARE_EVENT(wxEVT_IMPLANT_PROGRESS, wxThreadEvent);
wxDECLARE_EVENT(wxEVT_IMPLANT_WORK_STARTED, wxThreadEvent);
wxDECLARE_EVENT(wxEVT_IMPLANT_WORK_FINISHED, wxThreadEvent);
wxDECLARE_EVENT(wxEVT_IMPLANT_UPDATES_AVAILABLE, wxThreadEvent);
