#pragma once

#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Layouts/View2DListPimpl.h"

#include <vtkImageData.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <cstdint>

// What the tests of the 2D views' input share: a list laid out in a viewport with a 16-bit image in its
// one item (101 x 51 unless told) whose samples are 1000 + x + 100 y, and the list's dispatcher to send synthetic events.
namespace ViewInputTestSupport {

inline vtkSmartPointer<vtkImageData> RampImage(int width, int height, double spacing) {
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(width, height, 1);
    image->SetSpacing(spacing, spacing, 1.0);
    image->AllocateScalars(VTK_SHORT, 1);
    auto* samples = static_cast<std::int16_t*>(image->GetScalarPointer());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            samples[x + y * width] = static_cast<std::int16_t>(1000 + x + 100 * y);
    return image;
}

class ListWithImage : public testing::Test {
protected:
    explicit ListWithImage(int viewWidth = 400, int viewHeight = 400, int imageWidth = 101, int imageHeight = 51) {
        list.SetViewport(0, 0, viewWidth, viewHeight);
        list.Update();
        item = list.GetItem(0);
        EXPECT_NE(item, nullptr);
        if (item != nullptr)
            item->SetImage(RampImage(imageWidth, imageHeight, 1.0));
        list.Update();
    }

    Visualization::Core::InputEventDispatcher& Events() { return *list.GetPimpl(); }

    View2DList list{View2DList::AxialKind, false, true, nullptr};
    View2DListItem* item = nullptr;
};

} // namespace ViewInputTestSupport
