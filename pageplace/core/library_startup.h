// Start-up and shut-down of the PDF library.
#pragma once

// Starts both halves of the library and checks its version. On any failure,
// a raise included, whatever was started is shut down again, so that a later
// call can try afresh.
bool StartLibrary();

// Shuts the library down: the drawing half, then the documents half.
void StopLibrary();
