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
  TEvent(T* object, void (T::*method)(Args...)) : FObject(object), FThunk(&Call<T>) {
    using Method = void (T::*)(Args...);
    static_assert(sizeof(Method) <= sizeof(FMethod), "method pointer does not fit");
    std::memcpy(FMethod, &method, sizeof(Method));
  }

  bool Assigned() const { return FThunk != nullptr; }
  explicit operator bool() const { return Assigned(); }
  void* Object() const { return FObject; }

  void operator()(Args... args) const { FThunk(FObject, FMethod, static_cast<Args>(args)...); }

  friend bool operator==(const TEvent& a, const TEvent& b) {
    return a.FObject == b.FObject && a.FThunk == b.FThunk &&
           std::memcmp(a.FMethod, b.FMethod, sizeof(a.FMethod)) == 0;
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

  void* FObject = nullptr;
  Thunk FThunk = nullptr;
  alignas(void*) unsigned char FMethod[2 * sizeof(void (Probe::*)())] = {};
};
