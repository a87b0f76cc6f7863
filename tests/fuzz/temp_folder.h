// Whether the host's temporary folder holds nothing: no temporary file a
// filter made outlives the command that made it, nor the placement.
#pragma once

#include <string>

bool FolderIsEmpty(const std::string& folder);
