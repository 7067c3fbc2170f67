#pragma once

// Work that the programs' main (BenchMain.cpp) does once the benchmarks have run, before the program's
// static objects go, the last given first: the toolkit's end, whose destruction of the windows left
// needs the objects of the libraries that go with the program's end.
void AtTheRunsEnd(void (*work)());
