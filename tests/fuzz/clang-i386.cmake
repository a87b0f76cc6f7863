# SPDX-License-Identifier: GPL-2.0-or-later
# The project's i386 toolchain with clang in place of gcc: the fuzzing
# engine comes with clang only.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/i386-linux.cmake)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
