#pragma once

// What the event loop of the windowing system is asked about the toolkit's own queue.
namespace VantelGUIFramework::Utils {

// Has the GUI thread deliver the events queued for it (QueueEvent, CallAfter) at its loop's next turn,
// ahead of the paints and layout passes the window system has pending: the toolkit delivers its queue
// only once nothing else is left to do, so that an event posted by another thread waits behind every
// repaint a change of the windows asked for. Any thread; nothing happens while no loop runs.
void DeliverQueuedEventsSoon();

} // namespace VantelGUIFramework::Utils
