// Events as closures: an object together with one of its methods. An event is called only
// when it is assigned; every parameter after Sender is passed by reference by convention.
#pragma once

#include <cstring>
#include <type_traits>

class TObject;

template <class... Args>
class TEvent {
 public:
  TEvent() = default;

  template <class T>
  TEvent(T* object, void (T::*method)(Args...)) : object_(object), thunk_(&Call<T>) {
    using Method = void (T::*)(Args...);
    static_assert(sizeof(Method) <= sizeof(method_), "method pointer does not fit");
    std::memcpy(method_, &method, sizeof(Method));
  }

  bool Assigned() const { return thunk_ != nullptr; }
  explicit operator bool() const { return Assigned(); }
  void* Object() const { return object_; }

  void operator()(Args... args) const { thunk_(object_, method_, static_cast<Args>(args)...); }

  friend bool operator==(const TEvent& a, const TEvent& b) {
    return a.object_ == b.object_ && a.thunk_ == b.thunk_ &&
           std::memcmp(a.method_, b.method_, sizeof(a.method_)) == 0;
  }

 private:
  struct Probe {
    void Method();
  };
  using Thunk = void (*)(void*, const unsigned char*, Args...);

  template <class T>
  static void Call(void* object, const unsigned char* stored, Args... args) {
    using Method = void (T::*)(Args...);
    Method method;
    std::memcpy(&method, stored, sizeof(Method));
    (static_cast<T*>(object)->*method)(static_cast<Args>(args)...);
  }

  void* object_ = nullptr;
  Thunk thunk_ = nullptr;
  alignas(void*) unsigned char method_[2 * sizeof(void (Probe::*)())] = {};
};
