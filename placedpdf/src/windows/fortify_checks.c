// SPDX-License-Identifier: GPL-2.0-or-later
/* The checked copies that cairo, built with _FORTIFY_SOURCE, calls where the
 * compiler knows the destination's size but not the length. They are the
 * project's own so that no stack-protector runtime is linked in: its start-up
 * seeds a guard through the system's cryptographic provider, which loads a
 * library while the loader runs the filter's attach. An overflow ends the
 * process, as the checks do everywhere. */
#include <stdlib.h>
#include <string.h>

void* __memcpy_chk(void* destination, const void* source, size_t length, size_t room) {
  if (length > room) abort();
  return memcpy(destination, source, length);
}

char* __strcat_chk(char* destination, const char* source, size_t room) {
  size_t used = strnlen(destination, room);
  size_t added = strlen(source);
  if (used == room || added >= room - used) abort();
  memcpy(destination + used, source, added + 1);
  return destination;
}

char* __strncat_chk(char* destination, const char* source, size_t count, size_t room) {
  size_t used = strnlen(destination, room);
  size_t added = strnlen(source, count);
  if (used == room || added >= room - used) abort();
  memcpy(destination + used, source, added);
  destination[used + added] = 0;
  return destination;
}
