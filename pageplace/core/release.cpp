/*
 * Ends a file's processing by releasing its temporary output file and wiping the password.
 */
#include "commands.h"
#include "filter_api/host_services.h"
#include "filter_memory/filter_memory.h"
#include "remembered_password.h"

void ReleaseOutputFile(FilterRecord* record) {
  if (!record->tempFileRef) return;
  TempFileId* block = static_cast<TempFileId*>(record->tempFileRef);
  // The id lives inside the block, so it is used before the block is freed.
  record->services->ReleaseTempFile(*block);
  FilterFree(block);
  // Null makes a repeated release do nothing.
  record->tempFileRef = nullptr;
}

int DoRelease(FilterRecord* record) {
  ReleaseOutputFile(record);
  ForgetPassword();
  return 1;
}
