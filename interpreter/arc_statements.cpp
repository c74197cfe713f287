// PLACEHOLDER: replaced by the unit's real implementation.
#include "interpreter/pdraw_class.h"

namespace glb {

void PDrawClass::StmtArc3P(std::wstring&) {}
void PDrawClass::StmtArcAl(std::wstring&) {}
void PDrawClass::StmtArcSce(std::wstring&) {}
void PDrawClass::StmtArcSca(std::wstring&) {}
void PDrawClass::StmtArcScl(std::wstring&) {}
void PDrawClass::StmtArcSea(std::wstring&) {}
void PDrawClass::StmtArcSed(std::wstring&) {}
void PDrawClass::StmtArcSer(std::wstring&) {}
void PDrawClass::StmtCircle(std::wstring&) {}
void PDrawClass::StmtCircle3P(std::wstring&) {}
void PDrawClass::EmitArc(double, double, double, double, double) {}
void PDrawClass::EmitCircle(double, double, double) {}
bool PDrawClass::Solve2x2(double, double, double, double, double, double, double&, double&) { return false; }

}  // namespace glb
