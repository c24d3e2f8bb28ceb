#pragma once

#include <QString>

// A start whose cache keeps many cards reads them all into memory new to the process, a small
// page at a time, and on a virtual machine the first touch of a page costs more than what is
// read into it. glibc puts its heap in huge pages only when the environment asks for them as a
// process begins, so such a start begins again, asking.
namespace roster {

// Whether the cache in `cacheFolder` written last keeps enough cards for that to pay.
bool keepsManyCards(const QString& cacheFolder);

// To be called before anything else is started, with main()'s own `argv`. Begins the program
// again with the heap asked for when the cache written last keeps many cards and the
// environment asks for nothing of glibc's own; returns when this process goes on as it is.
// The start that was begun again takes the variables out, so that the programs it starts
// do not take them.
void beginAgainWithLargeHeap(char* argv[], const QString& cacheFolder);

} // namespace roster
