// A push context of a test's own: the layers below the push cycle (the output, the guard, the
// interpreter) driven directly, as a push drives them, with no window chosen or activated. Made
// at its first use (after the fixture's reset), it runs as the innermost push until End or the
// test's end; set its state (push->state) to what the case needs.
#pragma once

#include <optional>

#include "component/cycle/PushInProgress.h"

class TTypomat;

class TestPush {
 public:
  TestPush() = default;
  // standIns: those of a sequence made from text beyond the code page (UnicodeText.h).
  explicit TestPush(TTypomat* component, const Typomat::WideSequence* standIns = nullptr)
      : component_(component), standIns_(standIns) {}
  TestPush(const TestPush&) = delete;
  TestPush& operator=(const TestPush&) = delete;

  Typomat::RunningPush& Get() {
    if (!push_) push_.emplace(component_, standIns_);
    return *push_;
  }
  operator Typomat::RunningPush&() { return Get(); }
  Typomat::RunningPush& operator*() { return Get(); }
  Typomat::RunningPush* operator->() { return &Get(); }
  // The push ends (before a reset, which refuses to run under a push).
  void End() { push_.reset(); }

 private:
  TTypomat* component_ = nullptr;
  const Typomat::WideSequence* standIns_ = nullptr;
  std::optional<Typomat::PushInProgress> push_;
};
