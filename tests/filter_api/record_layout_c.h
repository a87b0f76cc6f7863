// The layout test's C translation unit: FilterStatusName as C compiles it.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

const char* FilterStatusNameInC(int32_t status);

#ifdef __cplusplus
}
#endif
