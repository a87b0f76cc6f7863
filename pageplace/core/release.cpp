#include <stdlib.h>

#include "commands.h"
#include "filter_api/host_services.h"
#include "remembered_password.h"

void ReleaseOutputFile(FilterRecord* record) {
  if (!record->tempFileRef) return;
  TempFileId* block = static_cast<TempFileId*>(record->tempFileRef);
  record->services->ReleaseTempFile(*block);
  free(block);
  record->tempFileRef = nullptr;
}

int DoRelease(FilterRecord* record) {
  ReleaseOutputFile(record);
  ForgetPassword();
  return 1;
}
