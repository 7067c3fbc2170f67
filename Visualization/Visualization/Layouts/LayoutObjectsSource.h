#pragma once

#include "VisuCore/Base/Singleton.h"

class IGraphicObjectSet;

// The graphic objects of the images a review layout shows: the facade's review set, handed over when
// the facade prepares the review (the facade's review data owns it), read by the objects manipulator of
// the image lists. The holder is emptied when that set goes. One per process, made on first use. GUI
// thread only.
class LayoutObjectsSource : public Visualization::Singleton<LayoutObjectsSource> {
public:
    ~LayoutObjectsSource() override;

    // The held set; null before any set was handed over and after it went.
    IGraphicObjectSet* GetObjects() const;
    // Holds the set (not owned); null empties the holder.
    void SetObjects(IGraphicObjectSet* objects);
    // The set is going: the holder is emptied when it holds that set.
    void Forget(const IGraphicObjectSet* objects);

private:
    friend class Visualization::Singleton<LayoutObjectsSource>;
    LayoutObjectsSource();

    IGraphicObjectSet* m_Objects = nullptr;
};
