// The clickable dimension labels: where they lie in the window, and redrawing one in place.
#include <algorithm>

#include "interpreter/c_numbers.h"
#include "interpreter/pdraw_class.h"
#include "platform/ui/error.h"
#include "platform/ui/window.h"
#include "render/pens.h"
#include "render/pixels.h"

namespace glb {

namespace {
// Label texts are measured as 10 pixels per character and 20 pixels high.
constexpr int kLabelCharWidth = 10;
constexpr int kLabelHeight = 20;

int LabelsHeld(const PDrawClass& p) {
  return std::clamp(p.m_nLabels, 0, kLabelCount);
}
}  // namespace

int PDrawClass::GetLabelBox(int i, double& x, double& y, double& value, int& var,
                            int& width) const {
  if (i < 0 || i >= LabelsHeld(*this)) return 0;
  const DimLabel& label = m_labels[static_cast<std::size_t>(i)];
  x = PixelX(*this, label.x);
  y = PixelY(*this, label.y);
  var = label.var;
  value = VarAt(var);
  width = kLabelCharWidth * static_cast<int>(ShownValueText(value, 5).size());
  return 1;
}

int PDrawClass::FindVariableLabel(int n, double& x, double& y, double& value, int& width) const {
  if (n < 0 || n >= kVarCount) return 0;
  for (int i = 0; i < LabelsHeld(*this); ++i) {
    if (m_labels[static_cast<std::size_t>(i)].var != n) continue;
    int var = 0;
    return GetLabelBox(i, x, y, value, var, width);
  }
  return 0;
}

// The box is found before the value changes, so the erased rectangle is as wide as the old
// text. Only the first label of the variable is redrawn. When the window cannot be drawn into,
// the value is stored all the same and the result is 0.
int PDrawClass::UpdateVariable(int n, double value) {
  if (n < 0 || n >= kVarCount || !m_pWnd) return 0;
  double x = 0, y = 0, old = 0;
  int width = 0;
  try {
    auto dc = m_pWnd->GetDC();
    ApplyClip(*dc);
    const int found = FindVariableLabel(n, x, y, old, width);
    m_var[n] = value;
    if (!found) return 0;
    PenSelection pen(*dc, ui::CreatePen(ui::PenStyle::Solid, 1, {255, 255, 255}));
    BrushSelection brush(*dc, ui::Brush{{255, 255, 255}});
    dc->Rectangle(TruncatePixel(x), TruncatePixel(y), TruncatePixel(x + width),
                  TruncatePixel(y + kLabelHeight));
  } catch (const ui::Error&) {
    m_var[n] = value;
    return 0;
  }
  DrawTextAt(x, y, ShownValueText(m_var[n], 6), 0);
  return 1;
}

}  // namespace glb
