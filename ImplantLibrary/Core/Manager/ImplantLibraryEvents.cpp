#include "Manager/ImplantLibraryEvents.h"

// In this order, at the program's start.
wxDEFINE_EVENT(wxEVT_IMPLANT_PROGRESS, wxThreadEvent);
wxDEFINE_EVENT(wxEVT_IMPLANT_WORK_STARTED, wxThreadEvent);
wxDEFINE_EVENT(wxEVT_IMPLANT_WORK_FINISHED, wxThreadEvent);
wxDEFINE_EVENT(wxEVT_IMPLANT_UPDATES_AVAILABLE, wxThreadEvent);
