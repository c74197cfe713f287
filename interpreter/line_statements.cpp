// PLACEHOLDER: replaced by the unit's real implementation.
#include "interpreter/pdraw_class.h"

namespace glb {

void PDrawClass::StmtLine2P(std::wstring&) {}
void PDrawClass::StmtLineFrom(std::wstring&) {}
void PDrawClass::StmtLineCont(std::wstring&) {}
void PDrawClass::EmitLine(double, double, double, double) {}
double PDrawClass::Angle(double, double, double, double) { return 0; }
bool PDrawClass::NearerToStart() const { return false; }

}  // namespace glb
