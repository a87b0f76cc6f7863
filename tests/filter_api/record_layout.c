// The record header compiled as C11, as a host written in C includes it: the
// header's own layout checks run here in C, these add the platform types
// that the record and its callbacks hold, and the status names are looked up
// from C for the layout test to compare.
#include "filter_api/filter_record.h"
#include "record_layout_c.h"

FILTER_API_ASSERT(sizeof(RECT) == 16);
FILTER_API_ASSERT(offsetof(RECT, bottom) == 12);
FILTER_API_ASSERT(sizeof(HWND) == 4);
FILTER_API_ASSERT(sizeof(PutRowsProc) == 4);
FILTER_API_ASSERT(sizeof(FilterEntryProc) == 4);

const char* FilterStatusNameInC(int32_t status) { return FilterStatusName(status); }
