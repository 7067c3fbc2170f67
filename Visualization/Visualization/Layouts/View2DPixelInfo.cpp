/*
 * Samples the image pixel under the pointer and reports it through two signals. Pointer events,
 * image changes and view changes just mark the object modified; DoUpdate samples afterwards from
 * the pointer position held at that time. The shown flag lives on between updates and tells
 * whether the last report was a value.
 */
#include "Visualization/Layouts/View2DPixelInfo.h"

#include "VisuCore/Display/LUTLevelWidth.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"

#include <vtkDataArray.h>
#include <vtkImageData.h>
#include <vtkPointData.h>

#include <cmath>

class View2DPixelInfo::Pimpl : public Manipulator2DPimpl {
public:
    explicit Pimpl(View2DList* l) : list(l) {}

    void OnItemShown(View2DListItem* item) { Watch(item); }
    void Watch(View2DListItem* item) {
        if (item != nullptr)
            item->ImageChanged.ConnectUnique(owner, &VisuUtils::Updatable::Modified);
    }

    View2DList* list;
    bool shown = false;
};

View2DPixelInfo::View2DPixelInfo(View2DList* list) : Manipulator2D(new Pimpl(list)) {
    SetReceivesConsumedEvents(true);
    SetAutoRender(false);
    if (list == nullptr)
        return;
    Pimpl& p = P();
    // Items present now are watched here, later ones through ItemShown; ConnectUnique in Watch
    // keeps an item that is shown again from being connected twice.
    for (int index = 0; index < list->GetItemCount(); ++index)
        p.Watch(list->GetItem(index));
    list->AddInputHandler(this, 100);
    list->ItemShown.Connect(&p, &Pimpl::OnItemShown);
    list->ViewChanged.Connect(static_cast<VisuUtils::Updatable*>(this), &VisuUtils::Updatable::Modified);
    list->ViewportChanged.Connect(static_cast<VisuUtils::Updatable*>(this), &VisuUtils::Updatable::Modified);
    list->AddDependency(this);
}

View2DPixelInfo::~View2DPixelInfo() = default;

View2DPixelInfo::Pimpl& View2DPixelInfo::P() const {
    return *static_cast<Pimpl*>(GetManipulatorPimpl());
}

bool View2DPixelInfo::OnPointerMove(int, int) {
    Modified();
    return false;
}

bool View2DPixelInfo::OnPointerLeave(int, int) {
    // The dispatcher marks the pointer outside: the next sampling reports that no value is shown.
    Modified();
    return false;
}

void View2DPixelInfo::DoUpdate() {
    Pimpl& p = P();
    if (p.list != nullptr && IsPointerInside()) {
        const int x = GetX(), y = GetY();
        View2DListItem* item = p.list->GetItemAtPoint(x, y);
        vtkImageData* image = item != nullptr ? item->GetImage() : nullptr;
        if (image != nullptr && image->GetPointData()->GetScalars() != nullptr) {
            double wx, wy;
            item->Convert(View2DConversion::DisplaySpace, View2DConversion::SliceSpace, x, y, 0.0, &wx, &wy, nullptr);
            const double* spacing = image->GetSpacing();
            const int* dimensions = image->GetDimensions();
            // Adding a half before the floor picks the nearest pixel centre: with spacing 0.5, wx
            // 1.3 gives 2.6 and so pixel 3. The range is checked in double, before the casts to an
            // index.
            const double i = std::floor(wx / spacing[0] + 0.5), j = std::floor(wy / spacing[1] + 0.5);
            if (i >= 0.0 && j >= 0.0 && i < dimensions[0] && j < dimensions[1]) {
                const vtkIdType point = static_cast<vtkIdType>(i) + static_cast<vtkIdType>(j) * dimensions[0];
                double value = image->GetPointData()->GetScalars()->GetComponent(point, 0);
                // The item's rescale turns the stored number into the reported one: 1000 with
                // slope 1 and intercept -1024 gives -24.
                if (const Visualization::Core::LUTLevelWidth* state = item->GetLevelWidthState())
                    value = state->GetSlope() * value + state->GetIntercept();
                p.shown = true;
                ValueShown.Emit(this, value);
                return;
            }
        }
    }
    // NoValue marks the change from a value to none, so further moves outside the image emit
    // nothing.
    if (!p.shown)
        return;
    p.shown = false;
    NoValue.Emit(this);
}
