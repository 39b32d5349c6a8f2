// Runs the tolvane command as a child process with given arguments and
// standard input, and collects its output, error output and exit status.
//
//   CommandRun run = RunCommand({"--json", "Some text."});
//   run.fStatus == 0, run.fOut holds the lines
//
// Options say how the child starts: its standard output may go to a file
// (such as /dev/full), its standard input may come from an open descriptor,
// SIGPIPE may be ignored, and a limit may be put on its memory.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

struct CommandRun {
  int fStatus = -1;  // exit status; -1 when the command died by a signal
  int fSignal = 0;   // the signal that ended it
  std::string fOut;
  std::string fErr;
  size_t fInputTaken = 0;  // bytes of fInput the command took before it closed its input
};

struct CommandSetup {
  std::string fInput;               // written to standard input (then closed)
  int fInputDescriptor = -1;        // standard input from this descriptor instead
  std::string fOutputFile;          // standard output to this file instead of a pipe
  bool fIgnoreSigpipe = false;
  rlim_t fAddressSpaceLimit = 0;    // 0: none
  std::vector<std::pair<std::string, std::string>> fEnvironment;  // set in the child; "" value unsets
  // Called with the write end of standard input instead of writing fInput;
  // must close it.
  std::function<void(int)> fFeeder;
  // Called with each piece of standard output as it arrives.
  std::function<void(const std::string&)> fOnOutput;
  // Closes the read end of standard output once this many bytes came (0: never).
  size_t fCloseOutputAfter = 0;
};

inline void CommandChildStart(const CommandSetup& setup, int in, int out, int err,
                              const std::vector<std::string>& arguments) {
  if (setup.fIgnoreSigpipe) signal(SIGPIPE, SIG_IGN);
  if (setup.fAddressSpaceLimit) {
    rlimit limit = {setup.fAddressSpaceLimit, setup.fAddressSpaceLimit};
    setrlimit(RLIMIT_AS, &limit);
  }
  for (const auto& variable : setup.fEnvironment) {
    if (variable.second.empty() && variable.first.back() != '=')
      unsetenv(variable.first.c_str());
    else
      setenv(variable.first.c_str(), variable.second.c_str(), 1);
  }
  dup2(in, STDIN_FILENO);
  dup2(out, STDOUT_FILENO);
  dup2(err, STDERR_FILENO);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(TOLVANE_COMMAND));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(TOLVANE_COMMAND, argv.data());
  _exit(127);
}

inline CommandRun RunCommand(const std::vector<std::string>& arguments, const CommandSetup& setup = {}) {
  int inPipe[2], outPipe[2], errPipe[2];
  if (pipe2(inPipe, O_CLOEXEC) || pipe2(outPipe, O_CLOEXEC) || pipe2(errPipe, O_CLOEXEC)) return {};
  int out = outPipe[1];
  if (!setup.fOutputFile.empty()) out = open(setup.fOutputFile.c_str(), O_WRONLY | O_CLOEXEC);
  const int in = setup.fInputDescriptor >= 0 ? setup.fInputDescriptor : inPipe[0];
  const pid_t child = fork();
  if (child == 0) CommandChildStart(setup, in, out, errPipe[1], arguments);
  close(inPipe[0]);
  close(outPipe[1]);
  close(errPipe[1]);
  if (out != outPipe[1]) close(out);

  // The input goes in from a thread of its own, so that a child that writes
  // before it has read everything never waits for us.
  CommandRun run;
  std::thread feeder([&] {
    if (setup.fFeeder) {
      setup.fFeeder(inPipe[1]);
      return;
    }
    signal(SIGPIPE, SIG_IGN);
    const char* p = setup.fInput.data();
    size_t left = setup.fInput.size();
    while (left > 0) {
      const ssize_t n = write(inPipe[1], p, left);
      if (n <= 0) break;
      p += n;
      left -= (size_t)n;
    }
    run.fInputTaken = setup.fInput.size() - left;
    close(inPipe[1]);
  });

  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&run.fOut, &run.fErr};
  int live = 2;
  while (live > 0) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char block[1 << 16];
      const ssize_t n = read(fds[i].fd, block, sizeof block);
      if (n <= 0) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --live;
        continue;
      }
      sinks[i]->append(block, (size_t)n);
      if (i == 0 && setup.fOnOutput) setup.fOnOutput(std::string(block, (size_t)n));
      if (i == 0 && setup.fCloseOutputAfter && run.fOut.size() >= setup.fCloseOutputAfter) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --live;
      }
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  feeder.join();
  if (WIFEXITED(status)) run.fStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.fSignal = WTERMSIG(status);
  return run;
}
