#pragma once

#include "Preview/CimplantLibraryGdi3D.h"

#include <vtkCommand.h>

namespace ImplantLibrary {

class callbackLibraryGDI3DEx;

// The implant preview engine that tells an owner of the left button's presses and double presses.
// GUI thread.
class CimplantLibraryGDI3DEx : public CimplantLibraryGdi3D {
public:
    // The owner (not owned, may be null) outlives the engine.
    CimplantLibraryGDI3DEx(int x, int y, int width, int height, wxWindow* parent, callbackLibraryGDI3DEx* owner);
    virtual ~CimplantLibraryGDI3DEx();

    // Observes the interactor's left-button presses ahead of the style and hands them to the owner. The
    // window toolkit's double click comes as a press repeated once; the rendering toolkit's own
    // double-click event is taken too, from hosts that raise it.
    class vtkCallbackRenderWindow : public vtkCommand {
    public:
        static vtkCallbackRenderWindow* New() { return new vtkCallbackRenderWindow; }
        void SetOwner(callbackLibraryGDI3DEx* owner) { m_Owner = owner; }
        void Execute(vtkObject* caller, unsigned long event, void* callData) override;
        virtual void Attach(vtkRenderWindowInteractor* interactor);

    private:
        callbackLibraryGDI3DEx* m_Owner = nullptr;
    };

private:
    vtkCallbackRenderWindow* m_Command = nullptr;
};

} // namespace ImplantLibrary
