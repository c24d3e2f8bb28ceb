#pragma once

// Runs the program's real event loop, which the test expects to end by itself (the
// program quits); -1 when it did not end within ten seconds.
int runEventLoop();
