#include "ui/menus/MenuGradient.h"

#include <cstdint>

namespace tamblo {

namespace {
int Step(int start, int end, int rows) {
  return static_cast<int>(static_cast<double>(end - start) / rows);
}
uint8_t Component(int start, int step, int offset) {
  return static_cast<uint8_t>(start + step * offset);
}
}  // namespace

std::vector<MenuRgb> GradientRows(int top, int bottom, MenuRgb start, MenuRgb end) {
  std::vector<MenuRgb> rows;
  if (bottom <= top) return rows;
  const int n = bottom - top;
  const int stepR = Step(start.r, end.r, n);
  const int stepG = Step(start.g, end.g, n);
  const int stepB = Step(start.b, end.b, n);
  rows.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    rows.push_back(
        {Component(start.r, stepR, i), Component(start.g, stepG, i), Component(start.b, stepB, i)});
  return rows;
}

}  // namespace tamblo
