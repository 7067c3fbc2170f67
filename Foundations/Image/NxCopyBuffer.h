#pragma once

class BufferTools;
class NxBuffer2D;

// Copies `source` into the top-left corner of `destination`, channel by channel. With `allChannels`
// every destination channel is written, the source channels repeating in turn (a grey source fills
// all three channels of a colour destination). The source must fit the destination.
bool CopyBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, bool allChannels = false);
