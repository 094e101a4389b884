#include "capi/PushGate.h"

namespace capi {

bool PushGate::OtherThreadPushing() const { return pushes_ > 0 && pusher_ != std::this_thread::get_id(); }

PushGate::Entry::Entry(PushGate& gate) : lock_(gate.mutex_) {
  if (gate.OtherThreadPushing()) lock_.unlock();
}

PushGate::Push::Push(PushGate& gate) : gate_(gate) {
  const std::lock_guard<std::mutex> lock(gate.mutex_);
  if (gate.OtherThreadPushing()) return;
  gate.pusher_ = std::this_thread::get_id();
  ++gate.pushes_;
  open_ = true;
}

PushGate::Push::~Push() {
  if (!open_) return;
  const std::lock_guard<std::mutex> lock(gate_.mutex_);
  --gate_.pushes_;
}

PushGate& TheGate() {
  static PushGate gate;
  return gate;
}

}  // namespace capi
