/*
 * Gives the scan-end event its toolkit class information, its process-wide type and the copying
 * that queueing relies on.
 */
#include "Browser/ParsingEvent.h"

namespace Glimmer {

wxIMPLEMENT_DYNAMIC_CLASS(ParsingEvent, wxEvent);
wxDEFINE_EVENT(EVT_PARSING_FINISHED, ParsingEvent);

ParsingEvent::ParsingEvent(int id, wxEventType type) : wxEvent(id, type) {}

ParsingEvent::~ParsingEvent() = default;

wxEvent* ParsingEvent::Clone() const {
    return new ParsingEvent(*this);
}

} // namespace Glimmer
