// The host's text output: host drawing contexts, the text writer and the text style record.
#include "host/text_output.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace glb::host {
namespace {

// Byte offsets in the TextStyle record. ORDER: ConstructTextStyle's arguments.
constexpr std::size_t kAlignment = 0, kFont = 4, kFlags1 = 8, kFlags2 = 12, kHeight = 16,
                      kWidthFactor = 24, kSlant = 32, kAngle = 40, kSpacing = 48, kReserved = 56,
                      kReserved2 = 64;
constexpr int kMaxPixels = 4096;

template <typename T>
void Put(TextStyle& style, std::size_t offset, T value) {
  static_assert(sizeof(TextStyle::bytes) >= kReserved2 + sizeof(std::int32_t));
  std::memcpy(style.bytes + offset, &value, sizeof value);
}

class WrappedDC final : public HostDC {
 public:
  WrappedDC(ui::DeviceContext& dc, const ui::Rect& rect) : m_dc(dc), m_rect(rect) {}

  int BeginDraw(int, int) override {
    m_drawing = m_rect.Width() > 0 && m_rect.Height() > 0;
    return m_drawing ? 1 : 0;
  }
  void SetColourEntry(int index, ui::Colour colour) override {
    if (index >= 0 && index < static_cast<int>(m_colours.size())) m_colours[index] = colour;
  }
  void EndDraw() override { m_drawing = false; }
  void Release() override { delete this; }

  bool Drawing() const { return m_drawing; }
  ui::DeviceContext& DC() const { return m_dc; }
  const ui::Rect& Area() const { return m_rect; }
  ui::Colour Ink() const { return m_colours[255]; }

 private:
  ui::DeviceContext& m_dc;
  ui::Rect m_rect;
  std::array<ui::Colour, 256> m_colours{};
  bool m_drawing = false;
};

// The em in pixels of a height in drawing units at a scale; 0 when it is not drawn.
int PixelHeight(double height, double scale) {
  if (!(height > 0) || !(scale > 0)) return 0;
  const double pixels = height * scale;
  if (!std::isfinite(pixels) || pixels < 0.5 || pixels > kMaxPixels) return 0;
  return static_cast<int>(std::lround(pixels));
}

class Writer final : public TextWriter {
 public:
  void WriteText(const std::wstring& text, int, HostDC& context, View& view, double x, double y,
                 double, double, int, const TextStyle& style, int) override {
    auto* wrapped = dynamic_cast<WrappedDC*>(&context);
    if (!wrapped || !wrapped->Drawing() || text.empty()) return;
    const double scale = view.Scale();
    const int em = PixelHeight(style.Height(), scale);
    if (em == 0) return;
    const ui::Rect& area = wrapped->Area();
    const double px = area.left + (x - view.OriginX()) * scale;
    const double py = area.bottom - (y - view.OriginY()) * scale;
    if (!std::isfinite(px) || !std::isfinite(py) || std::abs(px) > 1e9 || std::abs(py) > 1e9)
      return;
    ui::DeviceContext& dc = wrapped->DC();
    dc.IntersectClipRect(area);
    dc.SetTextColour(wrapped->Ink());
    dc.TextOutScaled(static_cast<int>(px), static_cast<int>(py), text, em);
  }

  void MeasureText(const std::wstring& text, double& width, double& height, double scale,
                   const TextStyle& style) override {
    height = style.Height();
    const int em = PixelHeight(height, scale);
    if (em > 0) {
      width = ui::MeasureTextPixels(text, em).cx / scale;
    } else {
      constexpr int kReference = 100;
      width = ui::MeasureTextPixels(text, kReference).cx * std::abs(height) / kReference;
    }
  }
};

class Context final : public HostContext {
 public:
  int Query() override { return 1; }
};

}  // namespace

HostDC* WrapDC(ui::DeviceContext& dc, const ui::Rect& rect, int) {
  return new WrappedDC(dc, rect);
}

double TextStyle::Height() const {
  double height;
  std::memcpy(&height, bytes + kHeight, sizeof height);
  return height;
}

void TextStyle::SetHeight(double height) {
  Put(*this, kHeight, height);
}

void ConstructTextStyle(TextStyle& style, double height, double widthFactor, double slant,
                        double angle, int alignment, int font, int flags1, int flags2,
                        double spacing, double reserved, int reserved2) {
  std::memset(style.bytes, 0, sizeof style.bytes);
  Put(style, kAlignment, std::int32_t{alignment});
  Put(style, kFont, std::int32_t{font});
  Put(style, kFlags1, std::int32_t{flags1});
  Put(style, kFlags2, std::int32_t{flags2});
  Put(style, kHeight, height);
  Put(style, kWidthFactor, widthFactor);
  Put(style, kSlant, slant);
  Put(style, kAngle, angle);
  Put(style, kSpacing, spacing);
  Put(style, kReserved, reserved);
  Put(style, kReserved2, std::int32_t{reserved2});
}

void DestroyTextStyle(TextStyle& style) {
  std::memset(style.bytes, 0, sizeof style.bytes);
}

TextWriter* GetTextWriter() {
  static Writer writer;
  return &writer;
}

HostContext* GetHostContext() {
  static Context context;
  return &context;
}

}  // namespace glb::host
