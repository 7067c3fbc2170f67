#pragma once

#include "Visualization/CutPlanes/SliceKey.h"

#include <vtkSmartPointer.h>

#include <list>

class vtkImageData;

// The slice images computed by every slicer of the process, most recently used first, within 102400
// KiB (the images' memory sizes): views showing one slice, and a view coming back to a slice, reuse its
// image. Entries outlive their slicers; they go by eviction, with their input or at exit. GUI thread
// only, no lock.
class SliceImageCache {
public:
    static constexpr unsigned long LimitKiB = 102400;

    static SliceImageCache& Instance();

    // A new image sharing the pixels of the entry equal to the key, which becomes the most recent; null
    // when there is none. Entries whose input is gone are dropped on the way.
    vtkSmartPointer<vtkImageData> Find(const SliceKey& key);
    // Keeps an image sharing the pixels of `image` as the most recent entry when it is at most the
    // limit, then drops the least recently used entries while the total exceeds it. False for an image
    // above the limit, which is not kept.
    bool Insert(const SliceKey& key, vtkImageData* image);

    unsigned long GetTotalKiB() const;
    int GetCount() const;
    void Clear();

private:
    SliceImageCache();

    struct Entry {
        SliceKey key;
        vtkSmartPointer<vtkImageData> image;
        unsigned long kib = 0;
    };
    std::list<Entry> m_Entries;
    unsigned long m_TotalKiB = 0;
};
