// The flat C functions of the client interface never let an exception out:
// a C caller could not catch it, and the process would end. What runs out
// of memory (or throws anything else) gives the function's failure value.
#pragma once

template <class Result, class Body>
Result SLNoThrow(Result failure, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return failure;
  }
}

template <class Body>
void SLNoThrow(Body&& body) noexcept {
  try {
    body();
  } catch (...) {
  }
}
