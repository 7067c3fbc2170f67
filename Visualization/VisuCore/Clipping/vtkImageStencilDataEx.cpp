/*
 * Edits the runs of a run-length stencil and combines whole stencils through those edits. A row is
 * a list of integer pairs, the first x and one past the last x, and its length counts integers, so
 * three runs have length 6. InsertAndMergeExtent and RemoveExtent find the row with RowOf and
 * change it with the help of AppendRun, RemoveRunAt and EmptyRow, which look after its storage.
 * The operations on two stencils walk the other one with ForEachRun and feed its runs to these
 * two. The row edits do not call Modified; the operations on two stencils do.
 */
#include "VisuCore/Clipping/vtkImageStencilDataEx.h"

#include <vtkObjectFactory.h>
#include <vtkSmartPointer.h>

#include <algorithm>

namespace {

bool IsEmptyExtent(const int extent[6]) {
    return extent[1] < extent[0] || extent[3] < extent[2] || extent[5] < extent[4];
}

// False when the extents do not meet.
bool IntersectExtents(const int a[6], const int b[6], int out[6]) {
    // The larger start and the smaller end on each axis: 0..9 and 50..60 give 50..9, which counts
    // as empty.
    for (int axis = 0; axis < 3; ++axis) {
        out[2 * axis] = std::max(a[2 * axis], b[2 * axis]);
        out[2 * axis + 1] = std::min(a[2 * axis + 1], b[2 * axis + 1]);
    }
    return !IsEmptyExtent(out);
}

bool IsPowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

} // namespace

vtkObjectFactoryNewMacro(vtkImageStencilDataEx);

vtkImageStencilDataEx::vtkImageStencilDataEx() = default;

vtkImageStencilDataEx::~vtkImageStencilDataEx() = default;

// Rows run over y first, then z: with y 0..1 and z 0..1, row (1, 1) is 1 * 2 + 1 = 3. A row past
// the allocated tables also gives -1, as when the extent was set without AllocateExtents.
int vtkImageStencilDataEx::RowOf(int y, int z) const {
    if (y < Extent[2] || y > Extent[3] || z < Extent[4] || z > Extent[5]) {
        return -1;
    }
    const int row = (z - Extent[4]) * (Extent[3] - Extent[2] + 1) + (y - Extent[2]);
    return row < NumberOfExtentEntries ? row : -1;
}

// The slots lie behind the row lengths in the same array, two integers for each row, so a slot
// must not be passed to delete[].
int* vtkImageStencilDataEx::FixedSlot(int row) const {
    return ExtentListLengths + NumberOfExtentEntries + 2 * row;
}

void vtkImageStencilDataEx::EmptyRow(int row) {
    if (ExtentLists[row] != FixedSlot(row)) {
        delete[] ExtentLists[row];
    }
    ExtentLists[row] = FixedSlot(row);
    ExtentListLengths[row] = 0;
}

// Both count and list refer into the tables, so the row sees a new array at once. A row of 4
// integers is full and moves to an array of 8 before its third run is written.
void vtkImageStencilDataEx::AppendRun(int row, int first, int after) {
    int& count = ExtentListLengths[row];
    int*& list = ExtentLists[row];
    if (count == 0) {
        EmptyRow(row);
    } else if (IsPowerOfTwo(count)) {
        // The list is full: its storage is the smallest power of two that holds it.
        int* grown = new int[2 * count];
        std::copy(list, list + count, grown);
        if (list != FixedSlot(row)) {
            delete[] list;
        }
        list = grown;
    }
    list[count] = first;
    list[count + 1] = after;
    count += 2;
}

void vtkImageStencilDataEx::RemoveRunAt(int row, int index) {
    int& count = ExtentListLengths[row];
    int*& list = ExtentLists[row];
    const int remaining = count - 2;
    if (remaining == 0) {
        EmptyRow(row);
        return;
    }
    // The storage shrinks here so that AppendRun can still tell a full list from the count alone:
    // going from 6 to 4 integers the array of 8 becomes one of 4, and going from 4 to 2 the last
    // run returns to the fixed slot.
    if (IsPowerOfTwo(remaining)) {
        int* shrunk = remaining == 2 ? FixedSlot(row) : new int[remaining];
        std::copy(list, list + index, shrunk);
        std::copy(list + index + 2, list + count, shrunk + index);
        if (list != FixedSlot(row)) {
            delete[] list;
        }
        list = shrunk;
    } else {
        std::copy(list + index + 2, list + count, list + index);
    }
    count = remaining;
}

// The larger end wins, so 10..35 joined by 30..40 ends at 40. The loop stops at the first run that
// starts past last.
void vtkImageStencilDataEx::CollapseFollowingRuns(int row, int index, int last) {
    int* list = ExtentLists[row];
    while (index + 2 < ExtentListLengths[row] && list[index + 2] <= last) {
        list[index + 1] = std::max(list[index + 1], list[index + 3]);
        RemoveRunAt(row, index + 2);
        // RemoveRunAt may have moved the row to other storage, so the old pointer must not be used
        // again.
        list = ExtentLists[row];
    }
}

void vtkImageStencilDataEx::InsertAndMergeExtent(int r1, int r2, int y, int z) {
    const int row = RowOf(y, z);
    if (row < 0) {
        return;
    }
    if (ExtentListLengths[row] == 0) {
        AppendRun(row, r1, r2 + 1);
        return;
    }
    for (int k = 0; k < ExtentListLengths[row]; k += 2) {
        int* list = ExtentLists[row];
        const int start = list[k];
        const int after = list[k + 1];
        // The stored end is exclusive, so 3..5 inserted beside 0..2 is not held by it and stays a
        // run of its own.
        const bool holdsFirst = r1 >= start && r1 < after;
        const bool holdsLast = r2 >= start && r2 < after;
        if (holdsFirst || holdsLast) {
            if (r1 < start) {
                list[k] = r1;
            } else if (r2 >= after) {
                list[k + 1] = r2 + 1;
                CollapseFollowingRuns(row, k, r2);
            }
            return;
        }
        if (r1 < start && r2 >= after - 1) {
            list[k] = r1;
            list[k + 1] = r2 + 1;
            CollapseFollowingRuns(row, k, r2);
            return;
        }
    }
    // No run touched: insert in order, moving up the runs that end after r1.
    AppendRun(row, r1, r2 + 1);
    int* list = ExtentLists[row];
    // Starts at the last run before the appended one. Inserting 40..42 into 0..5, 20..30, 50..60
    // moves 50..60 up one place and stops at 20..30, which ends before 40.
    int k = ExtentListLengths[row] - 4;
    while (k >= 0 && list[k + 1] > r1) {
        list[k + 2] = list[k];
        list[k + 3] = list[k + 1];
        k -= 2;
    }
    list[k + 2] = r1;
    list[k + 3] = r2 + 1;
}

void vtkImageStencilDataEx::RemoveExtent(int r1, int r2, int y, int z) {
    const int row = RowOf(y, z);
    if (row < 0 || ExtentListLengths[row] == 0) {
        return;
    }
    if (r1 <= Extent[0] && r2 >= Extent[1]) {
        EmptyRow(row);
        return;
    }
    for (int i = 0; i < ExtentListLengths[row];) {
        int* list = ExtentLists[row];
        const int start = list[i];
        const int after = list[i + 1];
        if (start >= r1 && after - 1 <= r2) {
            // The run that takes this one's place is examined in turn.
            RemoveRunAt(row, i);
            continue;
        }
        const bool holdsFirst = r1 >= start && r1 < after;
        const bool holdsLast = r2 >= start && r2 < after;
        if (holdsFirst || holdsLast) {
            if (start < r1) {
                list[i + 1] = r1;
                if (after - 1 > r2) {
                    // AppendRun may replace the list, so list is not used after it. The new run
                    // starts at r2 + 1, so the loop leaves it alone when it gets there.
                    AppendRun(row, r2 + 1, after);
                }
            } else if (r2 < after - 1) {
                list[i] = r2 + 1;
            }
        }
        i += 2;
    }
}

void vtkImageStencilDataEx::InternalAdd(vtkImageStencilData* other) {
    int common[6];
    if (!other || !IntersectExtents(Extent, other->GetExtent(), common)) {
        return;
    }
    bool inserted = false;
    ForEachRun(other, common, [this, &inserted](int r1, int r2, int y, int z) {
        InsertAndMergeExtent(r1, r2, y, z);
        inserted = true;
    });
    if (inserted) {
        Modified();
    }
}

void vtkImageStencilDataEx::Add(vtkImageStencilData* other) {
    if (!other || IsEmptyExtent(other->GetExtent())) {
        return;
    }
    const int* otherExtent = other->GetExtent();
    const bool inside = !IsEmptyExtent(Extent) && otherExtent[0] >= Extent[0] &&
                        otherExtent[1] <= Extent[1] && otherExtent[2] >= Extent[2] &&
                        otherExtent[3] <= Extent[3] && otherExtent[4] >= Extent[4] &&
                        otherExtent[5] <= Extent[5];
    if (inside) {
        InternalAdd(other);
        return;
    }
    int oldExtent[6];
    std::copy(Extent, Extent + 6, oldExtent);
    int unionExtent[6];
    std::copy(otherExtent, otherExtent + 6, unionExtent);
    if (!IsEmptyExtent(oldExtent)) {
        for (int axis = 0; axis < 3; ++axis) {
            unionExtent[2 * axis] = std::min(oldExtent[2 * axis], otherExtent[2 * axis]);
            unionExtent[2 * axis + 1] = std::max(oldExtent[2 * axis + 1], otherExtent[2 * axis + 1]);
        }
    }
    // The runs are saved in a second stencil because AllocateExtents leaves the rows empty; they
    // are then inserted at the row positions of the new extent.
    auto previous = vtkSmartPointer<vtkImageStencilDataEx>::Take(vtkImageStencilDataEx::New());
    previous->DeepCopy(this);
    SetExtent(unionExtent);
    AllocateExtents();
    const auto insert = [this](int r1, int r2, int y, int z) { InsertAndMergeExtent(r1, r2, y, z); };
    if (!IsEmptyExtent(oldExtent)) {
        int clipped[6];
        std::copy(oldExtent, oldExtent + 6, clipped);
        clipped[0] = std::max(clipped[0], unionExtent[0]);
        clipped[1] = std::min(clipped[1], unionExtent[1]);
        ForEachRun(previous, clipped, insert);
    }
    ForEachRun(other, otherExtent, insert);
    Modified();
}

void vtkImageStencilDataEx::Subtract(vtkImageStencilData* other) {
    int common[6];
    if (!other || !IntersectExtents(Extent, other->GetExtent(), common)) {
        return;
    }
    ForEachRun(other, common, [this](int r1, int r2, int y, int z) { RemoveExtent(r1, r2, y, z); });
    Modified();
}

void vtkImageStencilDataEx::Replace(vtkImageStencilData* other) {
    int common[6];
    if (!other || !IntersectExtents(Extent, other->GetExtent(), common)) {
        return;
    }
    // Clearing comes first, so this stencil also loses its runs where the other has none.
    for (int z = common[4]; z <= common[5]; ++z) {
        for (int y = common[2]; y <= common[3]; ++y) {
            RemoveExtent(common[0], common[1], y, z);
        }
    }
    ForEachRun(other, common, [this](int r1, int r2, int y, int z) { InsertAndMergeExtent(r1, r2, y, z); });
    Modified();
}
