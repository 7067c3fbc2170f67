#pragma once

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/ObjectList.h"
#include "Visualization/GraphicObjects/ObjectXml.h"
#include "Visualization/GraphicObjects/TypeState.h"

#include <string>
#include <vector>

// The plural element of the kinds of objects that share one form: a "version", a "Global" child with
// the visibility, then one element per object of the kind, each given the collection's version before
// it is read.
namespace Visualization::GraphicObjects {

struct KindCollectionForm {
    const char* element;
    const char* child;
    double writtenVersion;
    double defaultVersion;
    // Whether an object that cannot be written is left out (else the whole element fails).
    bool skipUnwritable;
};

template <class Kind>
std::string WriteKindCollection(const GraphicObjectCollection& collection, const KindCollectionForm& form) {
    std::string text;
    AsVisuException([&] {
        VisuUtils::XmlHandler handler;
        pugi::xml_node root = VisuUtils::XmlHandlerAccessor(handler).GetDocument().append_child(form.element);
        VisuUtils::SetDoubleAttribute(root, "version", form.writtenVersion);
        VisuUtils::SetBoolAttribute(root.append_child("Global"), "visibility", collection.IsVisible());
        std::vector<GraphicObjectRef> entries;
        collection.GetList().GetEntries(entries);
        for (const GraphicObjectRef& entry : entries) {
            const auto* object = dynamic_cast<const Kind*>(&entry.Get());
            if (object == nullptr)
                continue;
            std::string written;
            try {
                written = object->Write();
            } catch (const Visualization::VisuException&) {
                if (!form.skipUnwritable)
                    throw;
                Visualization::LogCaughtException("an object that cannot be written is left out");
                continue;
            }
            VisuUtils::AppendXmlText(root, written);
        }
        text = VisuUtils::NodeToString(root);
    });
    return text;
}

// The objects read replace the collection's (in its shared list); an object that cannot be read (its Read
// throws Visualization::VisuException or Visualization::VisuUnknownException) is left out. Any other failure throws Visualization::VisuException and leaves the collection as it was.
template <class Kind>
void ReadKindCollection(GraphicObjectCollection& collection, const std::string& text, const KindCollectionForm& form,
                        GraphicObjectKind kind) {
    AsVisuException([&] {
        VisuUtils::XmlHandler handler(text);
        const pugi::xml_node root =
            VisuUtils::XmlHandlerAccessor(handler).SelectNode(std::string("//") + form.element);
        if (!root)
            throw Visualization::VisuException();
        const double version = VisuUtils::ReadDoubleAttribute(root.attribute("version"), form.defaultVersion);
        const bool visible = VisuUtils::ReadBoolAttribute(root.child("Global").attribute("visibility"), true);
        KindTypeState(kind).SetVisible(visible);
        std::vector<Kind> read;
        for (pugi::xml_node child : root.children(form.child)) {
            // An own "version" of the element comes first and is the one the reader finds.
            VisuUtils::SetDoubleAttribute(child, "version", version);
            Kind object;
            try {
                object.Read(VisuUtils::NodeToString(child));
            } catch (const Visualization::VisuException&) {
                Visualization::LogCaughtException("an object that cannot be read is left out");
                continue;
            } catch (const Visualization::VisuUnknownException&) {
                Visualization::LogCaughtException("an object that cannot be read is left out");
                continue;
            }
            read.push_back(object);
        }
        ObjectList list = collection.GetList();
        list.Clear();
        for (const Kind& object : read)
            list.Append(GraphicObjectRef(new Kind(object)));
        collection.SetVisible(visible);
    });
}

} // namespace Visualization::GraphicObjects
