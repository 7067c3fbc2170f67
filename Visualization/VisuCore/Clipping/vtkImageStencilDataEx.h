#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <vtkImageStencilData.h>

// The system's stencil data: the toolkit's run-length stencil whose run editing is done by corrected
// routines. An insertion before every run of a row lands first, and a removal that covers several
// consecutive runs removes all of them. A row's runs start in the row's fixed two-integer slot and
// move to an array of the smallest power of two that holds them, as in the toolkit.
class vtkImageStencilDataEx : public vtkImageStencilData, public Visualization::NotCopyable {
public:
    // An override registered with the toolkit's object factory first.
    static vtkImageStencilDataEx* New();
    vtkTypeMacro(vtkImageStencilDataEx, vtkImageStencilData);

    // Union with the other stencil, growing this extent to hold both when needed. Nothing for an empty
    // other stencil.
    void Add(vtkImageStencilData* other) override;
    // Removes the other stencil's runs where the extents meet.
    void Subtract(vtkImageStencilData* other) override;
    // Where the extents meet, this stencil's runs become the other's.
    void Replace(vtkImageStencilData* other) override;
    // Inserts the other stencil's runs where the extents meet, without growing this extent.
    virtual void InternalAdd(vtkImageStencilData* other);

    // The run r1..r2 (both inside) joins row (y, z), merging with the runs it overlaps. Nothing for a
    // row outside the extent.
    void InsertAndMergeExtent(int r1, int r2, int y, int z);
    // The x range r1..r2 (both inside) leaves row (y, z). A run cut in the middle keeps its left part in
    // place and its right part is appended at the end of the row. Nothing for a row outside the extent.
    void RemoveExtent(int r1, int r2, int y, int z);

    // visit(r1, r2, y, z) for every run of the stencil over the rows of `extent`, clipped to its x range
    // (runs left empty by the clipping are skipped).
    template <class Visit>
    static void ForEachRun(vtkImageStencilData* stencil, const int extent[6], Visit visit) {
        for (int z = extent[4]; z <= extent[5]; ++z) {
            for (int y = extent[2]; y <= extent[3]; ++y) {
                int iter = 0;
                int r1 = 0;
                int r2 = 0;
                while (stencil->GetNextExtent(r1, r2, extent[0], extent[1], y, z, iter)) {
                    if (r2 >= r1) {
                        visit(r1, r2, y, z);
                    }
                }
            }
        }
    }

protected:
    vtkImageStencilDataEx();
    ~vtkImageStencilDataEx() override;

private:
    // -1 outside the extent.
    int RowOf(int y, int z) const;
    int* FixedSlot(int row) const;
    void AppendRun(int row, int first, int after);
    void RemoveRunAt(int row, int index);
    void EmptyRow(int row);
    // After run `index` of the row grew to end at `last`, the runs after it that start at or before
    // `last` join it.
    void CollapseFollowingRuns(int row, int index, int last);
};
