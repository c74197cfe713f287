// PLACEHOLDER: replaced by the unit's real implementation.
#include "interpreter/pdraw_class.h"

namespace glb {

void PDrawClass::StmtText(std::wstring&) {}
void PDrawClass::StmtLayer(std::wstring&) {}
void PDrawClass::StmtItemList(std::wstring&) {}
void PDrawClass::EmitText(double, double, double, double, const std::wstring&) {}
void PDrawClass::GetItemInfo(ItemInfo&) const {}

}  // namespace glb
