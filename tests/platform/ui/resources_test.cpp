// Resource modules: lookups through the current module and the chain; the module's bitmaps as
// image lists.
#include <gtest/gtest.h>

#include <set>

#include "platform/ui/image_list.h"
#include "platform/ui/resource_module.h"
#include "res/module_resources.h"
#include "res/resource_ids.h"

namespace glb::ui {
namespace {

constexpr ControlTemplate kNoControls[1] = {{1, ControlKind::PushButton, L"OK", 0, 0, 1, 1, 0}};
constexpr DialogTemplate kA{100, L"A", 10, 10, L"", 9, 0, kNoControls};
constexpr DialogTemplate kB{100, L"B", 10, 10, L"", 9, 0, kNoControls};
constexpr DialogTemplate kOnlyB{200, L"B only", 10, 10, L"", 9, 0, kNoControls};
const DialogTemplate* const kTableA[] = {&kA};
const DialogTemplate* const kTableB[] = {&kB, &kOnlyB};

TEST(ResourceModuleTest, LookupsGoToTheCurrentModuleThenDownTheChain) {
  const ResourceTable a{L"a", kTableA, {}}, b{L"b", kTableB, {}};
  EXPECT_EQ(FindDialogTemplate(100), nullptr);
  RegisterResourceModule(a);
  RegisterResourceModule(b);
  RegisterResourceModule(b);                // once only
  EXPECT_EQ(FindDialogTemplate(100), &kB);  // the most recent registration first
  {
    CurrentResourceModuleScope scope(&a);
    EXPECT_EQ(CurrentResourceModule(), &a);
    EXPECT_EQ(FindDialogTemplate(100), &kA);
    EXPECT_EQ(FindDialogTemplate(200), &kOnlyB);  // down the chain
    {
      CurrentResourceModuleScope inner(&b);
      EXPECT_EQ(FindDialogTemplate(100), &kB);
      CurrentResourceModuleScope none(nullptr);  // leaves the current one
      EXPECT_EQ(CurrentResourceModule(), &b);
    }
    EXPECT_EQ(CurrentResourceModule(), &a);
    UnregisterResourceModule(a);  // unloaded while current
    EXPECT_EQ(CurrentResourceModule(), nullptr);
    EXPECT_EQ(FindDialogTemplate(100), &kB);
  }
  UnregisterResourceModule(b);
  EXPECT_FALSE(IsResourceModuleRegistered(b));
  EXPECT_EQ(FindDialogTemplate(200), nullptr);
}

TEST(ModuleBitmapsTest, BookAndSheetMakeAnImageListWithWhiteTransparent) {
  RegisterResourceModule(res::ModuleResources());
  ImageList images(16, 16, true, 3, 2);
  EXPECT_EQ(images.AddBitmap(res::kLibraryBitmap, {255, 255, 255}), 0);
  EXPECT_EQ(images.AddBitmap(res::kSubLibraryBitmap, {255, 255, 255}), 1);
  EXPECT_EQ(images.AddBitmap(4711, {255, 255, 255}), -1);
  UnregisterResourceModule(res::ModuleResources());
  ASSERT_EQ(images.Count(), 2);
  for (int i = 0; i < 2; ++i) {
    const Icon icon = images.At(i);
    EXPECT_EQ(icon.Width(), 16);
    EXPECT_EQ(icon.Height(), 16);
    EXPECT_EQ(icon.Pixel(0, 0), 0u);  // white corners are transparent
    int opaque = 0;
    for (std::uint32_t argb : icon.Pixels())
      opaque += (argb >> 24) != 0;
    EXPECT_GT(opaque, 40) << i;
  }
  EXPECT_NE(images.At(0).Pixels(), images.At(1).Pixels());
  EXPECT_EQ(images.At(0).Pixel(3, 1), 0xff000000u);  // the book's black outline
  EXPECT_TRUE(images.At(2).IsNull());

  for (const BitmapResource* bitmap : res::ModuleResources().bitmaps) {
    EXPECT_EQ(bitmap->palette.size(), 16u);
    EXPECT_EQ(bitmap->pixels.size(), 256u);
    for (std::uint8_t index : bitmap->pixels)
      EXPECT_LT(index, 16);
  }
}

TEST(ImageListTest, AStripBecomesOnePicturePerImageWidth) {
  const Colour palette[2] = {{0, 0, 0}, {255, 255, 255}};
  const std::uint8_t pixels[2 * 4] = {0, 1, 1, 0, 0, 0, 1, 1};  // 4 by 2: two 2-by-2 pictures
  const BitmapResource strip{1, 4, 2, palette, pixels};
  ImageList images(2, 2, true);
  EXPECT_EQ(images.Add(strip, {255, 255, 255}), 0);
  ASSERT_EQ(images.Count(), 2);
  EXPECT_EQ(images.At(0).Pixels(),
            (std::vector<std::uint32_t>{0xff000000u, 0, 0xff000000u, 0xff000000u}));
  EXPECT_EQ(images.At(1).Pixels(), (std::vector<std::uint32_t>{0, 0xff000000u, 0, 0}));
  ImageList unmasked(2, 2, false);
  unmasked.Add(strip, {255, 255, 255});
  EXPECT_EQ(unmasked.At(0).Pixel(1, 0), 0xffffffffu);
  ImageList tall(2, 3, true);
  EXPECT_EQ(tall.Add(strip, {}), -1);  // of another height
}

}  // namespace
}  // namespace glb::ui
