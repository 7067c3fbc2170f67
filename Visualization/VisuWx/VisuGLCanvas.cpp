// The one place where the rendering toolkit meets the window toolkit: a canvas with its own OpenGL
// context, the toolkit's generic render window bound to that context, and its generic interactor fed
// from the canvas's mouse and key events.
#include "VisuWx/VisuGLCanvas.h"

// The rendering toolkit's headers come before any X11 header: X11's macros break them.
#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkGenericRenderWindowInteractor.h>
#include <vtkObjectFactory.h>
#include <vtkSmartPointer.h>
// The module headers of the kinds the views make through the toolkit's factories: with the build's
// automatic initialisation they register the OpenGL volume mappers, text and interaction classes in
// every program that links the canvas.
#include <vtkInteractionStyleModule.h>
#include <vtkRenderingFreeTypeModule.h>
#include <vtkRenderingVolumeModule.h>

#include <wx/dcclient.h>

#include <GL/glx.h>
#include <gdk/gdk.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

namespace VisuWx {

namespace {

std::set<const void*>& LiveCanvases() {
    static std::set<const void*> canvases;
    return canvases;
}

const void* HandleOf(const VisuGLCanvas* canvas) {
    return static_cast<const wxWindow*>(canvas);
}

// Every window a canvas's context was made current on.
std::set<unsigned long>& CanvasDrawables() {
    static std::set<unsigned long> drawables;
    return drawables;
}

// Whether the drawable was a canvas's window that is gone: the canvas went, or the toolkit took its
// window down when the canvas moved to another parent.
bool IsGoneCanvasWindow(GLXDrawable drawable) {
    if (CanvasDrawables().count(drawable) == 0)
        return false;
    for (const void* handle : LiveCanvases())
        if (static_cast<const VisuGLCanvas*>(static_cast<const wxWindow*>(handle))->GetXWindow() == drawable)
            return false;
    return true;
}

// The render window of a canvas: asked to render, it lets the canvas decide whether it can draw now.
class CanvasRenderWindow : public vtkGenericOpenGLRenderWindow {
public:
    static CanvasRenderWindow* New();
    vtkTypeMacro(CanvasRenderWindow, vtkGenericOpenGLRenderWindow);

    void Render() override {
        if (m_Canvas != nullptr)
            m_Canvas->RenderNow();
    }
    // The frame itself, while the canvas's context is current.
    void RenderFrame() { Superclass::Render(); }
    void SetCanvas(VisuGLCanvas* canvas) { m_Canvas = canvas; }

    // The toolkit makes this window's context current for a moment, as when a drawing object shown in
    // another window's views too gives up here what it kept for this one, in the middle of that other
    // window's frame; afterwards the context that was current is current again, so that the frame goes
    // on in its own context (the generic window's own forms leave this one current).
    void PushContext() override {
        m_Saved.push_back(CurrentContext{glXGetCurrentDisplay(), glXGetCurrentDrawable(),
                                         glXGetCurrentReadDrawable(), glXGetCurrentContext()});
        MakeCurrent();
    }
    void PopContext() override {
        if (m_Saved.empty())
            return;
        const CurrentContext saved = m_Saved.back();
        m_Saved.pop_back();
        if (saved.context == nullptr || saved.display == nullptr || saved.context == glXGetCurrentContext())
            return;
        // A context left current on a canvas window gone since cannot be current again (the X server
        // refuses the window, which ends the program): none is, until a canvas draws again.
        if (IsGoneCanvasWindow(saved.draw) || IsGoneCanvasWindow(saved.read))
            glXMakeContextCurrent(saved.display, None, None, nullptr);
        else
            glXMakeContextCurrent(saved.display, saved.draw, saved.read, saved.context);
    }

private:
    struct CurrentContext {
        Display* display;
        GLXDrawable draw;
        GLXDrawable read;
        GLXContext context;
    };

    VisuGLCanvas* m_Canvas = nullptr;
    std::vector<CurrentContext> m_Saved;
};

vtkStandardNewMacro(CanvasRenderWindow);

// The rendering toolkit's name of a key that has no character of its own.
const char* KeySymbol(int code) {
    switch (code) {
    case WXK_ESCAPE:
        return "Escape";
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        return "Return";
    case WXK_DELETE:
        return "Delete";
    case WXK_BACK:
        return "BackSpace";
    case WXK_LEFT:
        return "Left";
    case WXK_RIGHT:
        return "Right";
    case WXK_UP:
        return "Up";
    case WXK_DOWN:
        return "Down";
    case WXK_SHIFT:
        return "Shift_L";
    case WXK_CONTROL:
        return "Control_L";
    case WXK_ALT:
        return "Alt_L";
    default:
        return nullptr;
    }
}

} // namespace

class VisuGLCanvas::Bridge {
public:
    explicit Bridge(VisuGLCanvas& owner) : canvas(owner) {
        wxGLContextAttrs attributes;
        attributes.PlatformDefaults().CoreProfile().OGLVersion(3, 2).EndList();
        context = std::make_unique<wxGLContext>(&canvas, nullptr, &attributes);

        window = vtkSmartPointer<CanvasRenderWindow>::New();
        window->SetCanvas(&canvas);
        window->SetOwnContext(false);
        window->SetIsDirect(true);
        window->SetSupportsOpenGL(true);
        window->SetIsCurrent(true);
        observer->SetClientData(this);
        observer->SetCallback(&Bridge::OnWindowEvent);
        for (const unsigned long event : {vtkCommand::WindowMakeCurrentEvent,
                                          vtkCommand::WindowIsCurrentEvent, vtkCommand::WindowFrameEvent})
            window->AddObserver(event, observer);

        interactor->SetRenderWindow(window);
        interactor->Enable();
    }

    ~Bridge() {
        // The render window may outlive the canvas in a view that still holds it: it draws no more.
        window->SetCanvas(nullptr);
        window->RemoveObserver(observer);
        if (initialised && context->IsOK() && canvas.GetXWindow() != 0 && context->SetCurrent(canvas))
            window->Finalize();
        window->SetReadyForRendering(false);
        window->SetMapped(0);
    }

    static void OnWindowEvent(vtkObject* /*caller*/, unsigned long event, void* clientData, void* callData) {
        auto* self = static_cast<Bridge*>(clientData);
        switch (event) {
        case vtkCommand::WindowMakeCurrentEvent:
            self->MakeCurrent();
            break;
        case vtkCommand::WindowIsCurrentEvent:
            if (callData != nullptr)
                *static_cast<bool*>(callData) = self->IsCurrent();
            break;
        case vtkCommand::WindowFrameEvent:
            if (self->drawing)
                self->canvas.SwapBuffers();
            break;
        default:
            break;
        }
    }

    bool MakeCurrent() {
        // A canvas not realised yet has no drawable to make current.
        if (!context->IsOK() || canvas.GetXWindow() == 0 || !context->SetCurrent(canvas))
            return false;
        made = glXGetCurrentContext();
        CanvasDrawables().insert(canvas.GetXWindow());
        return true;
    }

    bool IsCurrent() const { return made != nullptr && glXGetCurrentContext() == made; }

    // Whether the window system shows the canvas's window: the toolkit counts a new canvas shown at
    // once, but its window is mapped (and given its size) only at the event loop's next layout pass. A
    // frame drawn before that goes nowhere, and the paint that comes with the mapping draws anyway.
    bool IsMapped() const {
        GdkWindow* window = canvas.GTKGetDrawingWindow();
        return window != nullptr && gdk_window_is_viewable(window);
    }

    // Whether the window system gave the window the canvas's size. A canvas shown in a shown parent is
    // mapped at once, but keeps the size its window was made with until the layout pass: a first frame
    // drawn then would land in that window of one pixel, and the paint that comes with the size draws
    // anyway.
    bool HasItsSize() const {
        GdkWindow* window = canvas.GTKGetDrawingWindow();
        const wxSize size = canvas.GetClientSize();
        return window != nullptr && gdk_window_get_width(window) == size.x && gdk_window_get_height(window) == size.y;
    }

    bool Draw() {
        if (drawing)
            return false;
        if (!canvas.IsShownOnScreen() || !IsMapped() || (!initialised && !HasItsSize())) {
            // The first paint draws.
            return false;
        }
        // Mesa's software rasterizer takes a window's size when the context is first made current on it,
        // and again only after a swap. A context made current before its window was mapped and sized (a
        // view asking what its context can do) would blit its first frame into a back buffer of one
        // pixel: a black view until the next paint. The empty back buffer swapped first, the driver
        // takes the window's size; the window, never drawn yet, shows nothing of it.
        const bool currentBefore = !initialised && made != nullptr;
        if (!MakeCurrent())
            return false;
        if (!initialised) {
            if (currentBefore)
                canvas.SwapBuffers();
            window->InitializeFromCurrentContext();
            initialised = true;
        }
        Resize();
        drawing = true;
        window->SetMapped(1);
        window->SetReadyForRendering(true);
        window->RenderFrame();
        window->SetReadyForRendering(false);
        drawing = false;
        return true;
    }

    void Resize() {
        const double scale = canvas.GetContentScaleFactor();
        const wxSize size = canvas.GetClientSize();
        const int width = std::max(1, static_cast<int>(size.x * scale + 0.5));
        const int height = std::max(1, static_cast<int>(size.y * scale + 0.5));
        const int* current = window->GetSize();
        if (current[0] != width || current[1] != height)
            window->SetSize(width, height);
        interactor->UpdateSize(width, height);
    }

    // The event's position in the render window's pixels, its origin at the bottom left.
    void SetPosition(const wxMouseEvent& event, int repeat) {
        const double scale = canvas.GetContentScaleFactor();
        interactor->SetAltKey(event.AltDown() ? 1 : 0);
        interactor->SetEventInformationFlipY(
            static_cast<int>(event.GetX() * scale), static_cast<int>(event.GetY() * scale),
            event.ControlDown() ? 1 : 0, event.ShiftDown() ? 1 : 0, 0, repeat);
    }

    void OnMouse(wxMouseEvent& event) {
        Resize();
        const wxEventType type = event.GetEventType();
        const bool doubleClick =
            type == wxEVT_LEFT_DCLICK || type == wxEVT_RIGHT_DCLICK || type == wxEVT_MIDDLE_DCLICK;
        // The toolkit merges the motion events that queue up while the program is busy, and may pass a
        // button on at a place no motion reached: the handlers first see the pointer arrive there, so
        // that a quick drag ends where its button is released.
        const bool button = event.ButtonDown() || event.ButtonUp() || doubleClick;
        if (button && event.GetPosition() != lastPosition) {
            SetPosition(event, 0);
            interactor->MouseMoveEvent();
        }
        // A move goes on where the pointer is as it is handled, not where the event found it: the
        // toolkit may hand on a move it held back after the look at where the pointer rests had passed
        // a later place, and the view drew the earlier place again (an older rubber band and its value
        // after the one at the pointer).
        if (type == wxEVT_MOTION) {
            wxPoint now;
            int keys = 0;
            if (PointerNow(now, keys)) {
                if (now != lastPosition) {
                    lastPosition = now;
                    SetPosition(now, keys);
                    interactor->MouseMoveEvent();
                }
                AskWherePointerRests();
                event.Skip();
                return;
            }
        }
        if (type != wxEVT_LEAVE_WINDOW)
            lastPosition = event.GetPosition();
        SetPosition(event, doubleClick ? 1 : 0);
        if (event.ButtonDown() || doubleClick) {
            canvas.SetFocus();
            if (!canvas.HasCapture())
                canvas.CaptureMouse();
        }
        if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK)
            interactor->LeftButtonPressEvent();
        else if (type == wxEVT_LEFT_UP)
            interactor->LeftButtonReleaseEvent();
        else if (type == wxEVT_RIGHT_DOWN || type == wxEVT_RIGHT_DCLICK)
            interactor->RightButtonPressEvent();
        else if (type == wxEVT_RIGHT_UP)
            interactor->RightButtonReleaseEvent();
        else if (type == wxEVT_MIDDLE_DOWN || type == wxEVT_MIDDLE_DCLICK)
            interactor->MiddleButtonPressEvent();
        else if (type == wxEVT_MIDDLE_UP)
            interactor->MiddleButtonReleaseEvent();
        else if (type == wxEVT_MOTION) {
            interactor->MouseMoveEvent();
            AskWherePointerRests();
        } else if (type == wxEVT_MOUSEWHEEL) {
            if (event.GetWheelRotation() > 0)
                interactor->MouseWheelForwardEvent();
            else if (event.GetWheelRotation() < 0)
                interactor->MouseWheelBackwardEvent();
        } else if (type == wxEVT_ENTER_WINDOW)
            interactor->EnterEvent();
        else if (type == wxEVT_LEAVE_WINDOW)
            interactor->LeaveEvent();
        if (event.ButtonUp() && canvas.HasCapture() && !event.LeftIsDown() && !event.RightIsDown() &&
            !event.MiddleIsDown())
            canvas.ReleaseMouse();
        event.Skip();
    }

    // The toolkit holds back the last of the motion events it merged (while a handler was busy) until
    // another event comes: a pointer that stopped there was left, for as long as it rested, where an
    // earlier event had put it, the rubber band of a measure and its value with it. After each move
    // passed on, once the events already queued are handled, the canvas asks where the pointer is and
    // passes a move there when no event told it.
    void AskWherePointerRests() {
        if (restAsked)
            return;
        restAsked = true;
        canvas.CallAfter([this] {
            restAsked = false;
            wxPoint position;
            int keys = 0;
            if (!PointerNow(position, keys) || position == lastPosition)
                return;
            lastPosition = position;
            SetPosition(position, keys);
            interactor->MouseMoveEvent();
            // It may have moved on meanwhile, the handlers busy.
            AskWherePointerRests();
        });
    }

    // Where the pointer is now in the window's pixels, with the modifier keys held (the window system's
    // mask); false when the canvas does not show, or when a window over the canvas (a dialog, a menu, as
    // the window system stacks them) takes the pointer from it and the canvas does not hold it for a drag.
    bool PointerNow(wxPoint& position, int& keys) const {
        GdkWindow* drawing = canvas.GTKGetDrawingWindow();
        if (drawing == nullptr || !canvas.IsShownOnScreen())
            return false;
        GdkDevice* pointer =
            gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(drawing)));
        if (pointer == nullptr)
            return false;
        int x = 0, y = 0;
        const GdkWindow* under = gdk_device_get_window_at_position(pointer, &x, &y);
        GdkModifierType held = GdkModifierType(0);
        gdk_window_get_device_position(drawing, pointer, &x, &y, &held);
        if (!canvas.HasCapture() && under != drawing)
            return false;
        position = wxPoint(x, y);
        keys = static_cast<int>(held);
        return true;
    }

    void SetPosition(const wxPoint& position, int keys) {
        const double scale = canvas.GetContentScaleFactor();
        interactor->SetAltKey((keys & GDK_MOD1_MASK) != 0 ? 1 : 0);
        interactor->SetEventInformationFlipY(
            static_cast<int>(position.x * scale), static_cast<int>(position.y * scale),
            (keys & GDK_CONTROL_MASK) != 0 ? 1 : 0, (keys & GDK_SHIFT_MASK) != 0 ? 1 : 0, 0, 0);
    }

    void OnKey(wxKeyEvent& event) {
        const int code = event.GetKeyCode();
        int character = 0;
        const wxChar unicode = event.GetUnicodeKey();
        if (unicode != WXK_NONE && unicode < 128)
            character = static_cast<int>(unicode);
        if (std::isalpha(character) != 0 && !event.ShiftDown())
            character = std::tolower(character);
        char symbol[2] = {static_cast<char>(character), '\0'};
        const char* name = KeySymbol(code);
        if (name == nullptr && std::isgraph(character) != 0)
            name = symbol;
        interactor->SetAltKey(event.AltDown() ? 1 : 0);
        const wxPoint position = canvas.ScreenToClient(wxGetMousePosition());
        const double scale = canvas.GetContentScaleFactor();
        interactor->SetEventInformationFlipY(
            static_cast<int>(position.x * scale), static_cast<int>(position.y * scale),
            event.ControlDown() ? 1 : 0, event.ShiftDown() ? 1 : 0, static_cast<char>(character), 0, name);
        if (event.GetEventType() == wxEVT_KEY_DOWN) {
            interactor->KeyPressEvent();
            if (character != 0)
                interactor->CharEvent();
        } else {
            interactor->KeyReleaseEvent();
        }
        event.Skip();
    }

    VisuGLCanvas& canvas;
    std::unique_ptr<wxGLContext> context;
    vtkSmartPointer<CanvasRenderWindow> window;
    vtkSmartPointer<vtkGenericRenderWindowInteractor> interactor =
        vtkSmartPointer<vtkGenericRenderWindowInteractor>::New();
    vtkSmartPointer<vtkCallbackCommand> observer = vtkSmartPointer<vtkCallbackCommand>::New();
    GLXContext made = nullptr;
    bool initialised = false;
    bool drawing = false;
    // Where the last mouse event passed on found the pointer, in the window's pixels.
    wxPoint lastPosition = wxDefaultPosition;
    // A look at where the pointer rests is on its way.
    bool restAsked = false;
};

namespace {

wxGLAttributes DisplayAttributes() {
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(24).EndList();
    return attributes;
}

} // namespace

VisuGLCanvas::VisuGLCanvas(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size)
    : wxGLCanvas(parent, DisplayAttributes(), id, position, size, wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_Bridge = std::make_unique<Bridge>(*this);
    LiveCanvases().insert(HandleOf(this));

    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        m_Bridge->Draw();
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        m_Bridge->Resize();
        Refresh(false);
        event.Skip();
    });
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
          wxEVT_RIGHT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MIDDLE_DCLICK, wxEVT_MOTION,
          wxEVT_MOUSEWHEEL, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW})
        Bind(type, [this](wxMouseEvent& event) { m_Bridge->OnMouse(event); });
    Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) { m_Bridge->OnKey(event); });
    Bind(wxEVT_KEY_UP, [this](wxKeyEvent& event) { m_Bridge->OnKey(event); });
    // The capture goes with the window manager's grab; the drag ends with it.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
}

VisuGLCanvas::~VisuGLCanvas() {
    LiveCanvases().erase(HandleOf(this));
    if (HasCapture())
        ReleaseMouse();
    m_Bridge.reset();
}

vtkRenderWindow* VisuGLCanvas::GetRenderWindow() const {
    return m_Bridge->window;
}

vtkRenderWindowInteractor* VisuGLCanvas::GetInteractor() const {
    return m_Bridge->interactor;
}

VisuGLCanvas* VisuGLCanvas::Find(const void* windowHandle) {
    if (windowHandle == nullptr || LiveCanvases().count(windowHandle) == 0)
        return nullptr;
    return static_cast<VisuGLCanvas*>(static_cast<wxWindow*>(const_cast<void*>(windowHandle)));
}

bool VisuGLCanvas::RenderNow() {
    return m_Bridge->Draw();
}

} // namespace VisuWx
