// The host's view object: the last scale and origin given to it.
#include "host/view.h"

namespace glb::host {
namespace {

class StoredView final : public View {
 public:
  void Release() override { delete this; }
  void SetView(double scale, double x, double y) override {
    m_scale = scale;
    m_x = x;
    m_y = y;
  }
  double Scale() const override { return m_scale; }
  double OriginX() const override { return m_x; }
  double OriginY() const override { return m_y; }

 private:
  double m_scale = 1.0;
  double m_x = 0.0;
  double m_y = 0.0;
};

}  // namespace

View* CreateView() {
  return new StoredView;
}

}  // namespace glb::host
