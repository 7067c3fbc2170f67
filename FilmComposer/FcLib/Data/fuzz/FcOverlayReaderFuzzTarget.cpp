// The fuzz entry of the overlay side files the film composer reads: the input is the side file's text.
// Every overlay and processing is asked for; the layer elements handed out are walked, and a window read
// must be two finite numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include <tinyxml.h>

#include "FcLib/Data/XMLOverlayReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    const FcLib::XMLOverlayReader reader(stream);
    for (int i = -1; i <= reader.GetLayerCount(); ++i) {
        if (const TiXmlElement* layers = reader.GetLayers(i))
            for (const TiXmlElement* layer = layers->FirstChildElement(); layer != nullptr;
                 layer = layer->NextSiblingElement())
                layer->Attribute("id");
        else if (i >= 0 && i < reader.GetLayerCount())
            std::abort();
        reader.GetOverlayUid(i);
        if (const FcLib::ProcessingInfo* processing = reader.GetProcessing(i))
            reader.FindProcessing(processing->m_Identifier);
    }
    double width = 0.0, centre = 0.0;
    if (reader.GetWindowing(width, centre) && (!std::isfinite(width) || !std::isfinite(centre)))
        std::abort();
    return 0;
}
