// PLACEHOLDER: replaced by the unit's real implementation.
#include "interpreter/pdraw_class.h"

namespace glb {

void PDrawClass::StmtIntsecLC(std::wstring&) {}
void PDrawClass::StmtIntsecCC(std::wstring&) {}
void PDrawClass::StmtIntsecLLC(std::wstring&) {}
void PDrawClass::StmtIntsecVPL(std::wstring&) {}
void PDrawClass::StmtIntsecLLP(std::wstring&) {}

}  // namespace glb
