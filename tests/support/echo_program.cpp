// SPDX-License-Identifier: GPL-2.0-or-later
// The program the runner's tests start: waits ECHO_PROGRAM_WAIT seconds when
// that is set, then prints each argument in brackets on
// a line of its own, then copies its standard input to standard error, then
// prints "end" and the value of ECHO_PROGRAM_VALUE when that is set; it
// exits with the number of arguments.
#include <stdio.h>
#include <stdlib.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  // Bytes as written, without the C runtime's CR LF line ends.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  const char* wait = getenv("ECHO_PROGRAM_WAIT");
#ifdef _WIN32
  if (wait) Sleep(DWORD(atoi(wait)) * 1000);
#else
  if (wait) sleep(unsigned(atoi(wait)));
#endif
  for (int i = 1; i < argc; ++i) printf("[%s]\n", argv[i]);
  fflush(stdout);
  for (int c = getchar(); c != EOF; c = getchar()) fputc(c, stderr);
  fflush(stderr);
  const char* value = getenv("ECHO_PROGRAM_VALUE");
  if (value)
    printf("end %s\n", value);
  else
    printf("end\n");
  return argc - 1;
}
