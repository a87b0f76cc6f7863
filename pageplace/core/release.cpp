#include <stdlib.h>

#include "commands.h"
#include "filter_api/host_services.h"
#include "remembered_password.h"

int DoRelease(FilterRecord* record) {
  if (record->tempFileRef) {
    TempFileId* block = static_cast<TempFileId*>(record->tempFileRef);
    record->services->ReleaseTempFile(*block);
    free(block);
    record->tempFileRef = nullptr;
  }
  ForgetPassword();
  return 1;
}
