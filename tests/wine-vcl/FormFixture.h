// A fresh TTestForm, read from its form-file resource, for each test; destroyed afterwards.
#pragma once

#include <gtest/gtest.h>

#include "TestForms.h"

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Initialize();
    Application->CreateForm(form);
    ASSERT_NE(form, nullptr);
  }
  void TearDown() override {
    delete form;
    PumpFor(20);
  }
  // The control's place in its form's client area, as the window has it.
  static RECT PlaceOf(HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  TTestForm* form = nullptr;
};
