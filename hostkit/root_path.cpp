// The host root directory: GLB_ROOT when set, else the bundled data folder.
#include <cstdlib>

#include "host/settings.h"
#include "platform/path/win_path.h"
#include "platform/text/codec.h"

namespace glb::host {
namespace {

std::wstring HostRoot() {
  const char* root = std::getenv("GLB_ROOT");
  return text::FromUtf8(root != nullptr && *root != '\0' ? root : GLB_DATA_DIR);
}

}  // namespace

std::wstring MakeRootPath(std::wstring_view relative) {
  std::wstring path = HostRoot();
  while (path.size() > 1 && path::IsSeparator(path.back()))
    path.pop_back();
  if (path.empty() || !path::IsSeparator(path.back())) path += L'\\';
  while (!relative.empty() && path::IsSeparator(relative.front()))
    relative.remove_prefix(1);
  path += relative;
  return path;
}

}  // namespace glb::host
