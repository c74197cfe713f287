// Recording device contexts and a window without pixels, for tests and tracing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/device_context.h"
#include "platform/ui/window.h"

namespace glb::ui::testing {

// Appends one line per call to a log, the call's name and its integer arguments separated by
// single blanks; colours as red green blue, pen styles as solid, dash or dashdot, raster
// operations as copy or invert, texts as UTF-8 (the rest of the line):
//   GetDC                             RecordingWindow::GetDC (then a context exists)
//   GetDC failed                      RecordingWindow::GetDC after FailNextGetDC (it throws)
//   MoveTo X Y                        LineTo X Y
//   Rectangle LEFT TOP RIGHT BOTTOM   FillRect LEFT TOP RIGHT BOTTOM R G B
//   FocusRect LEFT TOP RIGHT BOTTOM   IntersectClipRect LEFT TOP RIGHT BOTTOM
//   SelectPen STYLE WIDTH R G B       SelectBrush R G B
//   SetRasterOp OP                    SetTextColour R G B
//   TextOut X Y TEXT                  TextOutScaled X BASELINE_Y PIXEL_HEIGHT TEXT
//   Release                           the context is destroyed
// e.g. "SelectPen dashdot 1 255 0 0". When inner is given every call is also passed on to it
// (tracing a real window), and selections return what the inner context returns.
class RecordingDeviceContext : public DeviceContext {
 public:
  RecordingDeviceContext(std::vector<std::string>& log, std::unique_ptr<DeviceContext> inner);
  ~RecordingDeviceContext() override;  // logs "Release"
  // DeviceContext operations; each logs and forwards.
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void FillRect(const Rect& rect, const Brush& brush) override;
  void FocusRect(const Rect& rect) override;
  Pen SelectPen(const Pen& pen) override;
  Brush SelectBrush(const Brush& brush) override;
  void IntersectClipRect(const Rect& rect) override;
  RasterOp SetRasterOp(RasterOp op) override;
  void SetTextColour(Colour colour) override;
  void TextOut(int x, int y, const std::wstring& text) override;
  void TextOutScaled(int x, int baselineY, const std::wstring& text, int pixelHeight) override;

 private:
  std::vector<std::string>& m_log;
  std::unique_ptr<DeviceContext> m_inner;
  Pen m_pen;
  Brush m_brush;
  RasterOp m_rop = RasterOp::Copy;
};

// A window that records the calls of its device contexts, optionally on top of a real window.
// Its client rectangle is the inner window's when there is one, else client.
class RecordingWindow : public Window {
 public:
  explicit RecordingWindow(Rect client, Window* inner = nullptr);
  Rect ClientRect() const override;
  // Logs "GetDC"; the context draws into the inner window too when there is one.
  std::unique_ptr<DeviceContext> GetDC() override;

  const std::vector<std::string>& Calls() const { return m_log; }
  void ClearCalls() { m_log.clear(); }
  // The next GetDC throws ui::Error (the failure path of drawing code).
  void FailNextGetDC() { m_failNext = true; }

 private:
  Rect m_client;
  Window* m_inner;
  std::vector<std::string> m_log;
  bool m_failNext = false;
};

}  // namespace glb::ui::testing
