// SPDX-License-Identifier: GPL-2.0-or-later
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <limits.h>
#include <spawn.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "file_text.h"
#include "program_run.h"
#include "temp_folder.h"

// Starts a program with its standard streams bound to files in a temporary folder, waits for it,
// and reads the files back. Because they are files and not pipes, the parent can simply wait and
// has nothing to drain meanwhile. The argument and environment arrays hold pointers into the
// caller's strings, which therefore must outlive the spawn call.
extern char** environ;

namespace {

// The program's standard streams: input from in, output and error into out
// and err (or both into out).
void SetStreams(posix_spawn_file_actions_t* actions, const TempFolder& files,
                bool errorIntoOutput) {
  const int written = O_WRONLY | O_CREAT | O_TRUNC;
  posix_spawn_file_actions_addopen(actions, 0, files.Path("in").c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(actions, 1, files.Path("out").c_str(), written, 0600);
  // The actions run in the order added, so stream 1 is already open when it is duplicated. The
  // duplicate shares its file position; opening out a second time would let the two streams
  // overwrite each other.
  if (errorIntoOutput)
    posix_spawn_file_actions_adddup2(actions, 1, 2);
  else
    posix_spawn_file_actions_addopen(actions, 2, files.Path("err").c_str(), written, 0600);
}

// Whether entry (NAME=value) sets the variable that change sets.
bool SameName(const char* entry, const std::string& change) {
  const size_t length = change.find('=');
  // The compared length takes in the '=', so a change "AB=1" matches "AB=2" but not "ABC=2".
  return length != std::string::npos && strncmp(entry, change.c_str(), length + 1) == 0;
}

// This process's environment with the changes in place.
std::vector<char*> Environment(const std::vector<std::string>& changes) {
  std::vector<char*> entries;
  for (char** entry = environ; *entry; ++entry) {
    bool changed = false;
    for (const std::string& change : changes) changed = changed || SameName(*entry, change);
    // Inherited entries that a change replaces are dropped here, so that the program does not find
    // two values for one name.
    if (!changed) entries.push_back(*entry);
  }
  for (const std::string& change : changes) entries.push_back(const_cast<char*>(change.c_str()));
  entries.push_back(nullptr);
  return entries;
}

// Waits for the child's end; under a time limit it polls, and kills the
// child once the limit passes.
int Wait(pid_t child, int timeLimitSeconds) {
  int status = 0;
  pid_t waited = 0;
  // Ten polls a second: a limit of 2 allows 20 of them, and a limit of 0 skips the loop for the
  // blocking wait below.
  for (int poll = 0; poll < timeLimitSeconds * 10 && waited == 0; ++poll) {
    waited = waitpid(child, &status, WNOHANG);
    // An interrupted call tells nothing about the child, so it counts as still running.
    if (waited == -1 && errno == EINTR) waited = 0;
    if (waited == 0) usleep(100000);
  }
  // Only a child not yet reaped is killed, since a reaped one's process id may belong to another
  // process. The wait that follows collects the killed child.
  if (timeLimitSeconds > 0 && waited == 0) kill(child, SIGKILL);
  while (waited == 0 || (waited == -1 && errno == EINTR)) waited = waitpid(child, &status, 0);
  if (waited != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const ProgramOptions& options) {
  TempFolder files;
  ProgramRun run;
  if (!WriteFileText(files.Path("in"), options.input)) return run;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  SetStreams(&actions, files, options.errorIntoOutput);
  std::vector<char*> environment = Environment(options.environment);
  pid_t child;
  const int spawned =
      posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error number; run still holds exit code -1 and empty texts.
  if (spawned != 0) return run;
  run.exitCode = Wait(child, options.timeLimitSeconds);
  run.out = ReadFileText(files.Path("out"));
  run.err = ReadFileText(files.Path("err"));
  return run;
}

std::string BesideThisProgram(const std::string& name) {
  char path[PATH_MAX];
  // readlink adds no terminating null, so the string is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0) return name;
  const std::string self(path, size_t(length));
  return self.substr(0, self.rfind('/') + 1) + name;
}
