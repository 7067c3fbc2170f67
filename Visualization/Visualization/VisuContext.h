#pragma once

#include "Visualization/VisuLayoutOptions.h"

#include <cstdint>
#include <string>

class CVisuLayoutCallbackHandler;
class CVisuVolume;
class VisuContextPimpl;
class VisuLayout;

namespace Visualization {
class IDataImporter;
}

// The key under which the application registers a layout: an opaque pointer-sized value (the
// application passes the address of its canvas), so that keys of different canvases never collide.
using VisuLayoutKey = std::int64_t;

// The one object through which the application drives the visualization library: it owns the loaded
// volume with its context, window and graphic objects, the review set, and every layout of views the
// application created. Operations keep the library's exceptions inside and answer false (or an empty
// text); the library reports back through the notification interface. One per process, made on the
// first Instance; GUI thread only, and the first Instance must not race with another.
class VisuContext {
public:
    static VisuContext& Instance();
    // Deletes the facade with its volume data, review data and the layouts still registered; the next
    // Instance builds a new one. Nothing without a facade.
    static void DestroyInstance();

    virtual ~VisuContext();

    // The volume wrapper the application allocates, fills and commits its volume through.
    CVisuVolume& GetVolume();
    // The volume context document with the graphic-objects document inside it; false, with an empty
    // text, when either cannot be written.
    bool GetVolumeContext(std::string& text);
    // Reads the patient's graphic objects (with the voxel spacing x, y, z) and reports each to the
    // application; false without a visualization manager or object set, or when reading fails (the
    // objects read before stay).
    bool LoadGraphicObjects(const double spacing[3], const std::string& document,
                            Visualization::IDataImporter* importer);
    // The smallest and largest stored value of the volume's window: 0 and 4095 until it is set.
    void GetScalarRange(double& minimum, double& maximum);

    // Builds a layout from its description and saved context and registers it under the key; false,
    // changing nothing, when the key has a layout, and false when the layout cannot be built (the key
    // can then be used again).
    bool CreateLayout(VisuLayoutKey key, CVisuLayoutCallbackHandler* handler, const std::string& description,
                      const std::string& context, const VisuLayoutOptions& options);
    // The layout under the key, or none.
    VisuLayout* GetLayout(VisuLayoutKey key);
    // Destroys the layout under the key and forgets the key; nothing for an unknown key.
    void DestroyLayout(VisuLayoutKey key);

    // The colour (each component limited to 0..1) of the object with that id, looked up in the
    // volume's set, then the review's; false when no object has the id.
    bool SetGraphicObjectColor(int id, double red, double green, double blue);
    // Every implant of the volume rebuilds its model, else reloads it, else re-reads its description.
    bool RefreshImplants(bool rebuild, bool reload, Visualization::IDataImporter* importer);
    // Resets the scout tool of a type that has one, then relays the reset to every 2D view.
    bool ResetScoutTool(int layoutType);
    // Gives the scout range to the cut-plane manager of a type that has a scout tool and resets the 2D
    // zoom; false without a visualization manager or for another type.
    bool ApplyScoutTool(int layoutType);

private:
    VisuContext();

    VisuContextPimpl* m_Pimpl;
};
