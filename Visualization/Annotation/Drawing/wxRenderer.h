#pragma once

#include <list>
#include <string>

#include "Annotation/Containers/ObjectContainerTemplate.h"
#include "Annotation/Drawing/wxCallbackEx.h"
#include "Annotation/Placement/DrawingInfos.h"

class TiXmlElement;
class wxColour;
class wxDC;

namespace Annotation {

// What the gallery, the film composer and the export hold to draw annotation layers on a device
// context: a copy of the drawing settings and the layers, given once (shared from a set that does not
// own them, or read by the renderer, which then owns them). Hidden layers, the override colour, the
// element groups and the line scale may change between draws. Runs on the thread that owns the
// context; one thread at a time.
class wxRenderer {
public:
    explicit wxRenderer(const DrawingInfos& settings);
    virtual ~wxRenderer();
    wxRenderer(const wxRenderer&) = delete;
    wxRenderer& operator=(const wxRenderer&) = delete;

    // Shares the set's layers (their owner must outlive every Draw). True at once once ready; false for
    // settings that are not valid or a set that owns its layers (both would delete them).
    virtual bool SetLayers(const LayerSet& layers);
    // Reads the layers of an annotation Layers element, or of an annotation file (UTF-8 path); the
    // renderer owns them. True at once once ready; false for settings that are not valid, a null
    // element, an empty path or a document that cannot be read.
    virtual bool LoadLayersFromElement(const TiXmlElement* element);
    virtual bool LoadLayersFromFile(const std::string& path);

    // False for a colour that is not valid.
    virtual bool SetOverrideColor(const wxColour& colour);
    virtual bool ClearOverrideColor();
    // False without a valid override colour; otherwise copies it into the output when one is given.
    virtual bool GetOverrideColor(wxColour* colour) const;
    // The factor of fonts given for the screen; false for 0 or less.
    virtual bool SetFontRatio(const float& ratio);
    virtual float GetFontRatio() const;
    // Bit 0 the pixel-unit objects, bit 1 the display-unit ones; false outside 0..3.
    virtual bool SetObjectGroups(const int& groups);
    virtual bool HideLayer(const int& id);
    virtual bool HideLayers(const std::list<int>& ids);
    // Hides every layer of the set.
    virtual bool HideAllLayers();
    virtual bool ShowLayer(const int& id);
    virtual bool ShowAllLayers();
    virtual bool IsReady() const;
    // False for settings that are not valid.
    virtual bool SetDrawingInfos(const DrawingInfos& settings);
    virtual DrawingInfos& GetDrawingInfos();

    // Draws every layer in device pixels: the context's user scale becomes the settings' scale, the
    // device origin the corner the mirror mode starts from, shifted by the offset; the context is
    // cleared first when asked. Afterwards the context has its user scale and layout direction back
    // and the restore origin as device origin. False before layers were given (the context untouched),
    // for a context or settings that cannot be used (the context untouched), and when a layer's
    // drawing stops (GetLastStop says where).
    virtual bool Draw(wxDC& dc, const int& offsetX, const int& offsetY, const int& restoreX, const int& restoreY,
                      const bool& clear);

    // Where the last Draw's layer walk stopped, if it did.
    const DrawingStop& GetLastStop() const { return m_LastStop; }

private:
    DrawingInfos m_Settings;
    LayerSet m_Layers;
    bool m_Ready = false;
    DrawingStop m_LastStop;
};

} // namespace Annotation
