#pragma once

#include "Core/Parameters/VeloParam3DClasses.h"
#include "Core/Presets/ColorSetEntry.h"
#include "Core/Presets/IObserverRenderingManager.h"
#include "Core/Presets/ObserverList.h"
#include "Core/Presets/VeloRenderingParameters.h"

#include <wx/string.h>

#include <string>

// The key that marks a colour set coming from the loaded volume's rendering rather than from the
// catalogue, and its label (translated).
std::string GetContextColorSetKey();
wxString GetContextColorSetLabel();

// The process-wide rendering catalogue, and what the viewer learns of the loaded volume's realistic
// rendering: the colour set the library reported when it matched none of the scanner's favourites (the
// context colour set) and the anatomic classes of the rendering first reported for the volume. Both,
// once set, stay until replaced. It tells its observers, in the order they came, when the colour-set
// catalogue has been edited. Made on first use, destroyed at the program's end. GUI thread.
class VeloRenderingManager : public VeloRenderingParameters {
public:
    static VeloRenderingManager& GetInstance();
    static void DestroyInstance();
    // Whether the instance exists now.
    static bool HasInstance();

    // A null observer is ignored; one added twice is told twice.
    void AddObserver(IObserverRenderingManager* observer);
    // Removes the first registration of the observer.
    void RemoveObserver(IObserverRenderingManager* observer);
    void NotifyObservers();

    // The entry, its flags and colour set, becomes the current colour set under the context key and label.
    void SetContextColorSet(const ColorSetEntry& entry);
    bool HasContextColorSet() const { return m_HasContextColorSet; }
    void GetCurrentColorSet(ColorSetEntry& entry) const { entry = m_CurrentColorSet; }

    void SetAnatomicClasses(const VeloParam3DClasses& classes);
    // False, with the output untouched, until classes were stored.
    bool GetAnatomicClasses(VeloParam3DClasses& classes) const;

private:
    VeloRenderingManager() = default;

    ObserverList<IObserverRenderingManager> m_Observers;
    bool m_HasContextColorSet = false;
    ColorSetEntry m_CurrentColorSet;
    bool m_HasAnatomicClasses = false;
    VeloParam3DClasses m_AnatomicClasses;
};
