// A progress meter on standard error for reading large files: bytes done,
// rate and time left, redrawn in place a few times a second. It is shown
// only when standard error is a terminal, never into a pipe or a file.
#pragma once

#include <chrono>

class CommandProgress {
public:
  enum : long long { kLargeInput = 8ll << 20 };  // bytes; smaller inputs read in a moment

  // True when input of total bytes is worth a meter and standard error is a terminal.
  static bool Wanted(long long total);

  explicit CommandProgress(long long total);
  void Advance(long bytes);
  // Clears the meter's line.
  void Finish();

private:
  void Draw(double seconds);

  using Clock = std::chrono::steady_clock;
  long long fTotal;
  long long fDone = 0;
  Clock::time_point fStart = Clock::now();
  double fLastDrawn = 0;  // seconds since the start
  bool fShown = false;
};
