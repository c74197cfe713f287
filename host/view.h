// The host's view: the scale and lower-left drawing point that host text output places by.
#pragma once

namespace glb::host {

class View {
 public:
  // Ends the object.
  virtual void Release() = 0;
  // Pixels per drawing unit, and the drawing point at the lower-left corner of the rectangle.
  virtual void SetView(double scale, double x, double y) = 0;
  virtual double Scale() const = 0;
  virtual double OriginX() const = 0;
  virtual double OriginY() const = 0;

 protected:
  virtual ~View() = default;
};

// A new view (scale 1, origin 0, 0), owned by the caller until its Release.
View* CreateView();

}  // namespace glb::host
