#pragma once

#include "Services/ServiceSlot.h"

class IMedicalObjectRegistry;
class IVisuListeners;
class IViewHandlerRegistry;

// The services the viewer's core calls in the windowed program. The program's start-up installs each
// (slot.Install(&object)) and its main holds the tokens; exit drops them in reverse. Both are called
// on the GUI thread.
namespace VeloCore::Services {

// The registry of loaded medical objects, which the graphical objects and the context look their
// medical object up in.
Orvane::ServiceSlot<IMedicalObjectRegistry>& MedicalObjects();

// The registry of view containers, which gives the notification handler of the view that a report of
// the visualization library concerns.
Orvane::ServiceSlot<IViewHandlerRegistry>& ViewHandlers();

// The listeners of the program's visualization notifier, which the visualization notification handler
// joins while it lives.
Orvane::ServiceSlot<IVisuListeners>& VisuListeners();

} // namespace VeloCore::Services
