/*
 * Copies rendering presets into a realistic controller and back. The operations first narrow the
 * controller with Realist and stop when that gives null. SetAdjustment and SetLimits compare the
 * preset's classes with the controller's present values and collect the differences into at most
 * one Update, while Reset hands over the whole class list without comparing. Limits are percent in
 * the preset and fractions in the controller, so every crossing scales by 100.
 */
#include "Visualization/Realist/Binding.h"

#include "Visualization/Realist/RealistController.h"

#include <array>
#include <cmath>

namespace R3D::Binding {

namespace {

// The tolerance is absolute: from 16 upwards neighbouring doubles lie further apart than this, so
// larger percent values match only when identical.
bool Equal(double a, double b) {
    return std::fabs(a - b) <= 2.22e-15;
}

RealistController* Realist(IController* controller) {
    return dynamic_cast<RealistController*>(controller);
}

} // namespace

bool SetAdjustment(IController* controller, const Container::Rendering& rendering) {
    RealistController* c = Realist(controller);
    if (c == nullptr)
        return false;
    const Container::ColorSet& set = rendering.Set;
    // The set's own name and id travel with its colours: a set reported back and saved keeps them.
    if (!set.Name.empty())
        c->SetColorSetName(set.Name);
    if (!set.Id.empty())
        c->SetColorSetId(set.Id);
    // The name and id set above do not count as a change, so a preset that differs in nothing else
    // causes no update by itself.
    bool changed = false;
    if (set.Opacity >= 0 && !Equal(set.Opacity, c->GetOpacity())) {
        c->SetOpacity(set.Opacity, false);
        changed = true;
    }
    if (set.Gradient >= 0 && !Equal(set.Gradient, c->GetGradient())) {
        c->SetGradient(set.Gradient, false);
        changed = true;
    }
    for (const Container::AnatomicClass& k : set.Classes) {
        // The -1 start values can never match the non-negative H, S and V wanted below, so a class
        // whose colour is not filled in here counts as different and is set.
        std::array<double, 4> current = {-1, -1, -1, -1};
        c->GetClassColor(k.Type, current);
        if (k.H < 0 || k.S < 0 || k.V < 0)
            continue;
        const std::array<double, 4> wanted = {k.H, k.S, k.V, k.Opacity};
        bool differs = false;
        for (size_t i = 0; i < 4; ++i)
            differs = differs || !Equal(wanted[i], current[i]);
        if (differs) {
            c->SetClassColor(k.Type, wanted);
            changed = true;
        }
    }
    const Container::LightParameters& light = set.Light;
    // A complete light is applied without comparing it to the current one, so it updates even when
    // nothing differs.
    if (light.Ambient >= 0 && light.Specular >= 0 && light.Diffuse >= 0 && light.SuperSpecular >= 0) {
        c->SetLightParameters(light);
        c->Update();
    } else if (changed) {
        c->Update();
    }
    return true;
}

bool SetLimits(IController* controller, const Container::Rendering& rendering) {
    RealistController* c = Realist(controller);
    if (c == nullptr)
        return false;
    bool changed = false;
    for (const Container::AnatomicClass& k : rendering.Set.Classes) {
        if (k.Min < 0 || k.Max < 0)
            continue;
        double low = -1, high = -1;
        c->GetClassLimits(k.Type, low, high);
        // The comparison is in percent: a stored 0.25 matches a preset's 25. Limits left at -1
        // become -100 and match no valid preset.
        if (Equal(k.Min, 100 * low) && Equal(k.Max, 100 * high))
            continue;
        c->SetClassLimits(k.Type, k.Min / 100, k.Max / 100);
        changed = true;
    }
    if (changed)
        c->Update();
    return true;
}

bool Reset(IController* controller, Container::Rendering& rendering) {
    RealistController* c = Realist(controller);
    if (c == nullptr)
        return false;
    // The division changes the caller's list, so a second call with the same rendering would turn
    // 25 into 0.25 and then 0.0025. An unset negative limit stays negative.
    for (Container::AnatomicClass& k : rendering.Set.Classes) {
        k.Min /= 100;
        k.Max /= 100;
    }
    c->SetClasses(rendering.Set.Classes);
    c->Update();
    return true;
}

bool Get(IController* controller, Container::Rendering& rendering) {
    RealistController* c = Realist(controller);
    if (c == nullptr)
        return false;
    Container::ColorSet& set = rendering.Set;
    set.Gradient = c->GetGradient();
    set.Opacity = c->GetOpacity();
    set.Classes.clear();
    for (int type : c->GetClassTypes()) {
        Container::AnatomicClass k;
        k.Type = type;
        std::array<double, 4> color = {-1, -1, -1, -1};
        c->GetClassColor(type, color);
        // A class without a complete colour keeps the defaults of a new AnatomicClass; the same
        // goes for its limits below.
        if (color[0] >= 0 && color[1] >= 0 && color[2] >= 0 && color[3] >= 0) {
            k.H = color[0];
            k.S = color[1];
            k.V = color[2];
            k.Opacity = color[3];
        }
        double low = 0, high = 0;
        c->GetClassLimits(type, low, high);
        if (low >= 0 && high >= 0) {
            k.Min = 100 * low;
            k.Max = 100 * high;
        }
        set.Classes.push_back(k);
    }
    set.Light = c->GetLightParameters();
    // The controller's name and id replace those in the caller's set.
    set.Name = c->GetColorSetName();
    set.Id = c->GetColorSetId();
    return true;
}

} // namespace R3D::Binding
