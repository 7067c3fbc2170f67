#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <vtkObject.h>

class CRayCastMapperOrtho;
class vtkVolume;

// The per-pixel work of the slab ray caster (CRayCastMapperOrtho): a helper reduces the samples of each
// ray of its rows to one pixel of the mapper's ray-cast image. It keeps nothing between calls, so one
// helper serves every worker thread of a render at once.
class CRayCastHelperOrtho : public vtkObject, public Visualization::NotCopyable {
public:
    static CRayCastHelperOrtho* New();
    vtkTypeMacro(CRayCastHelperOrtho, vtkObject);

    // Part threadId of threadCount of a render: casts the tiles of the image the mapper hands out
    // (CRayCastMapperOrtho::TakeTile) until none is left. Called for every part at the same time, on
    // the toolkit's threads; this class draws nothing.
    virtual void GenerateImage(int threadId, int threadCount, vtkVolume* volume, CRayCastMapperOrtho* mapper);

protected:
    CRayCastHelperOrtho();
    ~CRayCastHelperOrtho() override;

    // The toolkit's error report of this helper, "Currently supports only one component!". Worker
    // threads report one after the other: the report reaches the helper's observers or the toolkit's
    // output window, neither of which may be entered by two threads at once.
    void ReportOneComponentOnly();
};
