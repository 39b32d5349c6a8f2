/*
 * Adds up the bytes read and redraws a one-line meter from them and the time since the start,
 * until Finish wipes it.
 */
#include "CommandProgress.h"

#include <unistd.h>

#include <cstdio>

namespace {

const double kRedraw = 0.2;  // seconds between redraws
const double kMegabyte = 1e6;

}  // namespace

bool CommandProgress::Wanted(long long total) { return total >= kLargeInput && isatty(STDERR_FILENO); }

CommandProgress::CommandProgress(long long total) : fTotal(total) {}

void CommandProgress::Advance(long bytes) {
  fDone += bytes;
  const double seconds = std::chrono::duration<double>(Clock::now() - fStart).count();
  if (seconds - fLastDrawn >= kRedraw) Draw(seconds);
}

void CommandProgress::Draw(double seconds) {
  fLastDrawn = seconds;
  const double rate = seconds > 0 ? fDone / seconds : 0;
  // A file that grew while being read can take fDone past the total; the time left is then 0.
  const long long left = fTotal > fDone ? fTotal - fDone : 0;
  // Rounds to whole seconds: 30 MB left at 4 MB/s is 7.5 seconds, shown as 0:08.
  const long secondsLeft = rate > 0 ? (long)(left / rate + 0.5) : 0;
  std::fprintf(stderr, "\rtolvane: %.1f of %.1f MB, %.1f MB/s, %ld:%02ld left ", fDone / kMegabyte,
               fTotal / kMegabyte, rate / kMegabyte, secondsLeft / 60, secondsLeft % 60);
  fShown = true;
}

void CommandProgress::Finish() {
  if (fShown) std::fputs("\r\033[K", stderr);
  fShown = false;
}
