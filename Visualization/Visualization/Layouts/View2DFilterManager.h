#pragma once

#include "VisuCore/Events/InputEventHandler.h"
#include "VisuCore/Events/Updatable.h"

#include <memory>
#include <string>

class View2DList;

// The filters of one 2D view list, one per shown item, and the keys that change the filtering of every
// 2D view: "+" and "-" step the blend factor by 0.1, space sends the next parameter preset of the
// current filter kind (and lets the key pass on). Changes travel through the visualization manager's
// BlendFactorChanged and FilterParametersChanged to the filters of every view. The manager joins the
// list's dispatcher at priority 0, between the objects manipulator and the zoom and pan tool. GUI
// thread only.
class View2DFilterManager : public VisuUtils::Updatable, public Visualization::Core::InputEventHandler {
public:
    explicit View2DFilterManager(View2DList* list);
    ~View2DFilterManager() override;

    float GetBlendFactor() const;
    // The preset the next space press sends for the filter kind; empty for a kind without presets.
    static std::string PresetFor(int filterType, bool second);

    bool OnKeyDown(signed char key) override;

    // A named value for every filter of the list ("blendFactor").
    VisuSignal<std::string, float> NamedValue;

private:
    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
