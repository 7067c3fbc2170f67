#include "Visualization/Layouts/Slice2D.h"

#include <vtkCallbackCommand.h>
#include <vtkImageActor.h>
#include <vtkImageData.h>
#include <vtkImageMapToColors.h>
#include <vtkImageMapper3D.h>
#include <vtkImageProperty.h>
#include <vtkLookupTable.h>
#include <vtkObjectFactory.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

namespace {

// The toolkit takes every image of four components for translucent, so a slice mapped through a table
// drew in the translucent pass, whose order-independent blending sets up colour and depth buffers of its
// own, draws a full-window quad and blits at every frame. A slice mapped through a table that is opaque
// throughout (the grey-level window's) is opaque, and draws the same pixels in the opaque pass: it is
// alone in its renderer. The table is asked at each frame, since its entries may change after it was set.
class SliceActor : public vtkImageActor {
public:
    static SliceActor* New();
    vtkTypeMacro(SliceActor, vtkImageActor);

    vtkImageMapToColors* colorMap = nullptr;

    vtkTypeBool HasTranslucentPolygonalGeometry() override {
        if (mappedThroughTable && colorMap != nullptr && (Property == nullptr || Property->GetOpacity() >= 1.0)) {
            vtkScalarsToColors* table = colorMap->GetLookupTable();
            if (table != nullptr && table->IsOpaque() != 0)
                return 0;
        }
        return vtkImageActor::HasTranslucentPolygonalGeometry();
    }

    bool mappedThroughTable = true;
};

vtkStandardNewMacro(SliceActor);

} // namespace

class Slice2D::Pimpl {
public:
    vtkSmartPointer<vtkRenderer> renderer;
    vtkSmartPointer<vtkImageMapToColors> colorMap = vtkSmartPointer<vtkImageMapToColors>::New();
    vtkSmartPointer<SliceActor> actor = vtkSmartPointer<SliceActor>::New();
    vtkSmartPointer<vtkCallbackCommand> observer = vtkSmartPointer<vtkCallbackCommand>::New();
    vtkSmartPointer<vtkImageData> image;

    static void OnImageModified(vtkObject*, unsigned long, void* clientData, void*) {
        static_cast<Pimpl*>(clientData)->colorMap->Modified();
    }
    void Observe(vtkImageData* next) {
        // The observer leaves the image it watched: the image may outlive this layer.
        if (image != nullptr)
            image->RemoveObserver(observer);
        image = next;
        if (image != nullptr)
            image->AddObserver(vtkCommand::ModifiedEvent, observer, 0.0f);
    }
};

Slice2D::Slice2D() : m_Pimpl(std::make_unique<Pimpl>()) {
    m_Pimpl->observer->SetClientData(m_Pimpl.get());
    m_Pimpl->observer->SetCallback(&Pimpl::OnImageModified);
    m_Pimpl->actor->colorMap = m_Pimpl->colorMap;
    m_Pimpl->actor->GetMapper()->SetInputConnection(m_Pimpl->colorMap->GetOutputPort());
    m_Pimpl->actor->VisibilityOff();
}

Slice2D::~Slice2D() {
    SetRenderer(nullptr);
    m_Pimpl->Observe(nullptr);
}

void Slice2D::SetRenderer(vtkRenderer* renderer) {
    if (renderer == m_Pimpl->renderer)
        return;
    if (m_Pimpl->renderer != nullptr)
        m_Pimpl->renderer->RemoveViewProp(m_Pimpl->actor);
    if (renderer != nullptr)
        renderer->AddViewProp(m_Pimpl->actor);
    m_Pimpl->renderer = renderer;
    RenderModified();
}

void Slice2D::SetImage(vtkImageData* image) {
    Pimpl& p = *m_Pimpl;
    if (image != nullptr && image->GetNumberOfScalarComponents() == 3) {
        p.actor->GetMapper()->SetInputData(image);
        p.actor->mappedThroughTable = false;
    } else {
        // Both paths set the actor's input: an item may switch between RGB and one-component images.
        p.colorMap->SetInputData(image);
        p.actor->GetMapper()->SetInputConnection(p.colorMap->GetOutputPort());
        p.actor->mappedThroughTable = true;
    }
    p.actor->SetVisibility(image != nullptr);
    p.Observe(image);
    RenderModified();
}

void Slice2D::SetLookupTable(vtkLookupTable* table) {
    m_Pimpl->colorMap->SetLookupTable(table);
    RenderModified();
}

vtkImageActor* Slice2D::GetActor() const {
    return m_Pimpl->actor;
}
