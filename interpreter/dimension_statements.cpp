// PLACEHOLDER: replaced by the unit's real implementation.
#include "interpreter/pdraw_class.h"

namespace glb {

void PDrawClass::StmtDim(wchar_t, std::wstring&) {}
void PDrawClass::DrawValueText(double, double, int) {}
void PDrawClass::DrawArrowLine(double, double, double, double) {}
void PDrawClass::DrawDimensionLine(double, double, double, double, const DimLabel&) {}

}  // namespace glb
