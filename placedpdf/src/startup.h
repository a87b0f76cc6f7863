// Which halves of the library are started.
#pragma once

bool DocumentsStarted();
bool DrawingStarted();
