// TCollection: a list of items of one class that a form file stores inside its owner
// (Columns = < item Caption = 'Key' Width = 100 end >). Each item is a TPersistent whose own
// published table describes what an item holds.
#pragma once

#include "vcl/ClassInfo.h"

class TCollection {
 public:
  virtual ~TCollection() = default;
  virtual int Count() const = 0;
  // 0 <= index < Count().
  virtual TPersistent& ItemAt(int index) = 0;
  // Appends a new item with its initial values.
  virtual TPersistent& AddItem() = 0;
  virtual void Clear() = 0;
};
