/*
 * Keeps one set of annotation layers and the settings they are drawn with, and draws them on a
 * device context. Layers must arrive first, borrowed from a caller or read from XML; the first
 * success sets the ready flag, and later attempts answer true without changing anything. The
 * override colour, font ratio, groups and hidden ids all live in the settings, which the drawing
 * walk then reads.
 */
#include "Annotation/Drawing/wxRenderer.h"

#include <algorithm>

#include <wx/colour.h>
#include <wx/dc.h>

#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Xml/AnnotationLayersDocument.h"
#include "Common/ScaledDrawing.h"

namespace Annotation {

wxRenderer::wxRenderer(const DrawingInfos& settings) : m_Settings(settings), m_Layers(false) {
    // Layers read by the renderer are its own.
    m_Layers.SetOwner(true);
}

wxRenderer::~wxRenderer() = default;

bool wxRenderer::SetLayers(const LayerSet& layers) {
    if (m_Ready)
        return true;
    // An owning set is refused: its layers are only borrowed here, so they must outlive their use
    // by this renderer.
    if (!m_Settings.IsValid() || layers.IsOwner())
        return false;
    // Layers left by a load that failed part way are the renderer's own.
    m_Layers.Clear(m_Layers.IsOwner());
    // Ownership is dropped before the first borrowed pointer goes in, so that the set never counts
    // a caller's layer as its own.
    m_Layers.SetOwner(false);
    for (GraphicObjectContainerSorted* layer : layers.GetObjects())
        m_Layers.Add(layer);
    m_Ready = true;
    return true;
}

bool wxRenderer::LoadLayersFromElement(const TiXmlElement* element) {
    if (m_Ready)
        return true;
    if (!m_Settings.IsValid())
        return false;
    if (!LoadAnnotationLayersFromElement(element, m_Layers))
        return false;
    m_Ready = true;
    return true;
}

bool wxRenderer::LoadLayersFromFile(const std::string& path) {
    if (m_Ready)
        return true;
    if (!m_Settings.IsValid())
        return false;
    if (!LoadAnnotationLayersFromFile(path, m_Layers))
        return false;
    m_Ready = true;
    return true;
}

bool wxRenderer::SetOverrideColor(const wxColour& colour) {
    if (!colour.IsOk())
        return false;
    return m_Settings.SetColour(GraphicObjectColor(colour.Red(), colour.Green(), colour.Blue(), colour.Alpha()));
}

bool wxRenderer::ClearOverrideColor() {
    return m_Settings.ResetColour();
}

bool wxRenderer::GetOverrideColor(wxColour* colour) const {
    GraphicObjectColor own;
    if (!m_Settings.GetColour(own))
        return false;
    // A null pointer is allowed and merely asks whether an override is set.
    if (colour != nullptr)
        colour->Set(own.GetRed(), own.GetGreen(), own.GetBlue(), own.GetAlpha());
    return true;
}

bool wxRenderer::SetFontRatio(const float& ratio) {
    return m_Settings.SetLineScale(ratio);
}

float wxRenderer::GetFontRatio() const {
    return m_Settings.GetLineScale();
}

bool wxRenderer::SetObjectGroups(const int& groups) {
    return m_Settings.SetElementGroups(groups);
}

bool wxRenderer::HideLayer(const int& id) {
    std::list<int>& hidden = m_Settings.GetHiddenIds();
    if (std::find(hidden.begin(), hidden.end(), id) == hidden.end())
        hidden.push_back(id);
    return true;
}

bool wxRenderer::HideLayers(const std::list<int>& ids) {
    bool all = true;
    // HideLayer stands left of the && so that it runs for each id, even after one has failed.
    for (const int id : ids)
        all = HideLayer(id) && all;
    return all;
}

bool wxRenderer::HideAllLayers() {
    std::list<int>& hidden = m_Settings.GetHiddenIds();
    // The list is rebuilt from the layers held now: with 7 hidden and layers 1 and 2 held, it
    // becomes 1, 2. Called before layers arrive, it ends empty. A null layer stops it with the
    // earlier ones already hidden.
    hidden.clear();
    for (const GraphicObjectContainerSorted* layer : m_Layers.GetObjects()) {
        if (layer == nullptr)
            return false;
        hidden.push_back(layer->GetId());
    }
    return true;
}

bool wxRenderer::ShowLayer(const int& id) {
    m_Settings.GetHiddenIds().remove(id);
    return true;
}

bool wxRenderer::ShowAllLayers() {
    m_Settings.GetHiddenIds().clear();
    return m_Settings.GetHiddenIds().empty();
}

bool wxRenderer::IsReady() const {
    return m_Ready;
}

bool wxRenderer::SetDrawingInfos(const DrawingInfos& settings) {
    if (!settings.IsValid())
        return false;
    // This also replaces the hidden ids and the override colour set through the other methods.
    m_Settings = settings;
    return true;
}

DrawingInfos& wxRenderer::GetDrawingInfos() {
    return m_Settings;
}

bool wxRenderer::Draw(wxDC& dc, const int& offsetX, const int& offsetY, const int& restoreX, const int& restoreY,
                      const bool& clear) {
    // Reset first, so that a draw that ends early doesn't report the stop of the previous one.
    m_LastStop = DrawingStop();
    if (!m_Ready)
        return false;
    Foundations::Common::ScaledDrawingState state;
    if (!Foundations::Common::PrepareScaledDrawing(state, dc, m_Settings, offsetX, offsetY, clear))
        return false;

    bool result = true;
    if (!m_Layers.IsEmpty()) {
        wxCallbackEx callback(&dc, &m_Settings);
        result = m_Layers.ForEach(callback);
        m_LastStop = callback.GetStop();
    }

    // Reached even when the walk stopped with false, so the context is restored before the result
    // is returned.
    Foundations::Common::RestoreScaledDrawing(state, dc, restoreX, restoreY);
    return result;
}

} // namespace Annotation
