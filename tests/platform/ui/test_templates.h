// Dialog templates of the window-layer tests, in a resource module of their own.
#pragma once

#include "platform/ui/resources.h"

namespace glb::ui::testing {

// Template 9001: an edit 300 with a limit, an owner-drawn multi-column list 301, a plain list
// 302, a tree 303, a white static 304, a group box, buttons 1, 2 and 305.
inline constexpr int kTestDialog = 9001;
inline constexpr int kEdit = 300, kOwnerList = 301, kPlainList = 302, kTree = 303, kStatic = 304,
                     kExtraButton = 305;

const ResourceTable& TestResources();

// Registers the test module for the life of the object.
class TestModule {
 public:
  TestModule();
  ~TestModule();
  TestModule(const TestModule&) = delete;
  TestModule& operator=(const TestModule&) = delete;
};

}  // namespace glb::ui::testing
