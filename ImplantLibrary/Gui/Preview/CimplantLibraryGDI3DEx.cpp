/*
 * Forwards left-button presses in the preview to an owner. With an owner given, the constructor
 * creates one command object and attaches it to the interactor; VTK then calls Execute, which
 * sorts presses into single and double. Without an owner nothing is observed.
 */
#include "Preview/CimplantLibraryGDI3DEx.h"

#include "Preview/callbackLibraryGDI3DEx.h"

#include <vtkRenderWindowInteractor.h>

namespace ImplantLibrary {

CimplantLibraryGDI3DEx::CimplantLibraryGDI3DEx(int x, int y, int width, int height, wxWindow* parent,
                                               callbackLibraryGDI3DEx* owner)
    : CimplantLibraryGdi3D(x, y, width, height, parent) {
    if (owner == nullptr)
        return;
    m_Command = vtkCallbackRenderWindow::New();
    m_Command->SetOwner(owner);
    m_Command->Attach(GetInteractor());
}

CimplantLibraryGDI3DEx::~CimplantLibraryGDI3DEx() {
    if (m_Command != nullptr) {
        // Removing the observer first stops further calls to an owner that may go away; Delete
        // then gives up the reference obtained from New.
        if (GetInteractor() != nullptr)
            GetInteractor()->RemoveObserver(m_Command);
        m_Command->Delete();
    }
}

void CimplantLibraryGDI3DEx::vtkCallbackRenderWindow::Attach(vtkRenderWindowInteractor* interactor) {
    if (interactor == nullptr)
        return;
    // The HasObserver test keeps a repeated Attach from delivering each press twice. Priority 1.0
    // runs before observers at the default 0.0.
    for (const unsigned long event : {vtkCommand::LeftButtonPressEvent, vtkCommand::LeftButtonDoubleClickEvent})
        if (!interactor->HasObserver(event, this))
            interactor->AddObserver(event, this, 1.0f);
}

void CimplantLibraryGDI3DEx::vtkCallbackRenderWindow::Execute(vtkObject* caller, unsigned long event, void*) {
    auto* interactor = vtkRenderWindowInteractor::SafeDownCast(caller);
    if (m_Owner == nullptr || interactor == nullptr)
        return;
    const int x = interactor->GetEventPosition()[0];
    const int y = interactor->GetEventPosition()[1];
    // A double click therefore reports twice: the first press, repeat count 0, as a button down,
    // the second, count 1, as a double click.
    if (event == vtkCommand::LeftButtonDoubleClickEvent ||
        (event == vtkCommand::LeftButtonPressEvent && interactor->GetRepeatCount() == 1))
        m_Owner->OnLeftButtonDoubleClick(x, y);
    else if (event == vtkCommand::LeftButtonPressEvent)
        m_Owner->OnLeftButtonDown(x, y);
}

} // namespace ImplantLibrary
