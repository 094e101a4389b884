// The fixture of the tests that watch each key press arrive: TargetInFront, its target's thread
// taking its key events later than they are sent (sim::TakeKeysLater), another program's window,
// and what may happen between a key's sending and its taking.
#pragma once

#include <string>

#include "tests/support/TargetInFront.h"

class LateTarget : public TargetInFront {
 public:
  // What happens after the SendInput call that holds the count-th key event from now: at the
  // program's first pause after it, while that call's key events wait for the target's thread,
  // unless the scene says otherwise.
  enum class Scene {
    Quiet,              // nothing: the thread takes each key after its delay
    OtherComesInFront,  // another program's window comes in front
    TargetLosesFront,   // the target is deactivated, and no window comes in front
    BoxComesUp,         // the target's thread opens a box: the box active, the target disabled
    BoxComesUpAsTaken,  // the same, but only as the thread takes its next key event
    OtherComesInFrontAsTaken,  // another program's window, as the thread takes its next key event
    StopsTaking,        // the thread takes no key event any more
    OtherComesInFrontAsSent,   // another program's window, right as the call returns: the system
                               // may have given it the call's keys
    OtherComesInFrontBeforeTheNextCall,  // another program's window, after the look before the next
                                         // call and before the system takes it: it gets that call
    TargetEndsOnceAllTaken,  // the target's window is destroyed once its thread has taken every
                             // key event sent, as a program that quits once it holds the whole text
  };

 protected:
  void SetUp() override {
    TargetInFront::SetUp();
    component.SetWindowTitle("Target");
    thread = sim::WindowThread(target);
    other = sim::AddWindow("Other", 2);
    // As under Wine: a press the system gave another program reads as down in the target's key
    // state once none of the target's key events wait.
    sim::AlignKeyStateWithDesktop(true);
  }

  void Play(Scene scene, std::size_t afterEvents = 3) {
    if (scene == Scene::Quiet) return;
    sim::AfterKeyEvents(afterEvents, [this, scene] {
      if (scene == Scene::OtherComesInFrontAsSent)
        sim::SetForeground(other);
      else if (scene == Scene::OtherComesInFrontBeforeTheNextCall)
        sim::BeforeNextInput([this] { sim::SetForeground(other); });
      else
        sim::AtNextPause([this, scene] { Act(scene); });
    });
  }

  void Act(Scene scene) {
    switch (scene) {
      case Scene::Quiet: case Scene::OtherComesInFrontAsSent: case Scene::OtherComesInFrontBeforeTheNextCall: break;
      case Scene::OtherComesInFront: sim::SetForeground(other); break;
      case Scene::TargetLosesFront: sim::SetForeground(nullptr); break;
      case Scene::BoxComesUp: OpenBox(); break;
      case Scene::BoxComesUpAsTaken: sim::AfterKeyTaken(thread, [this] { OpenBox(); }); break;
      case Scene::OtherComesInFrontAsTaken: sim::AfterKeyTaken(thread, [this] { sim::SetForeground(other); }); break;
      case Scene::StopsTaking: sim::TakeKeysLater(thread, INFINITE); break;
      case Scene::TargetEndsOnceAllTaken: EndOnceAllTaken(); break;
    }
  }

  void EndOnceAllTaken() {
    sim::AfterKeyTaken(thread, [this] {
      if (sim::WaitingKeys() == 0)
        sim::DestroyWindow(target);
      else
        EndOnceAllTaken();
    });
  }

  void OpenBox() {
    box = sim::AddWindow("Box", sim::WindowProcess(target), thread);
    sim::SetWindowEnabled(target, false);
    sim::SetForeground(box);
  }

  // Each key event of the log and where it went: "down 41 1E T" (the target), "O" (the other
  // program's window), "B" (the box), "-" (no window), "?" (still waiting to be taken).
  std::string Arrivals() const {
    std::string text;
    for (const sim::Event& event : sim::Log()) {
      if (event.kind != sim::EventKind::KeyDown && event.kind != sim::EventKind::KeyUp) continue;
      if (!text.empty()) text += ", ";
      text += sim::FormatEvent(event) + ' ';
      if (event.taking == sim::Taking::Waiting)
        text += '?';
      else
        text += event.window == nullptr ? '-' : event.window == target ? 'T' : event.window == other ? 'O' : 'B';
    }
    return text;
  }

  DWORD thread = 0;
  HWND other = nullptr;
  HWND box = nullptr;
};
