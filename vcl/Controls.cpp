#include "vcl/Controls.h"

const TClassInfo& TWinControl::StaticClassInfo() {
  static const TClassInfo info = DescribeClass<TWinControl, TComponent>("TWinControl");
  return info;
}
