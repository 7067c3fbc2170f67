#pragma once

// A 3D view on a canvas of its own in a shown frame, initialized on the phantom: what the on-screen
// tests of the views and of the pages that drive them start from. GUI thread.
#include "App/Views/VeloCanvas3D.h"
#include "App/Views/VeloView3D.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Parameters/VeloParamMedicalObject.h"

#include "GuiTest.h"

#include <wx/frame.h>
#include <wx/sizer.h>

namespace ViewTest {

inline VeloView3D* ShowViewOnCanvas(wxFrame*& frame, VeloGraphicalObject& object, VeloCanvas3D*& canvas) {
    frame = new wxFrame(nullptr, wxID_ANY, "canvas", wxPoint(0, 0), wxSize(820, 640));
    canvas = new VeloCanvas3D(frame);
    auto* view = new VeloView3D(frame, &object, canvas, 479);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(view, 1, wxEXPAND);
    frame->SetSizer(sizer);
    canvas->Reparent(view);
    view->GetSizer()->Add(canvas, 1, wxEXPAND);
    frame->Show();
    frame->Layout();
    OrvaneTest::PumpEvents(200);
    view->Initialize();
    VeloParamMedicalObject medical;
    medical.m_ObjectName = "Phantom";
    view->OnMedicalObject(&medical, true);
    return view;
}

} // namespace ViewTest
