// PLACEHOLDER: replaced by the unit's real implementation.
#include "interpreter/pdraw_class.h"

namespace glb {

void PDrawClass::Save_glb(std::int64_t, const std::wstring&) {}
void PDrawClass::WriteRecord() {}

}  // namespace glb
