// Resource modules: the tables that loaded modules register, and the current-module stack.
#pragma once

#include "platform/ui/resources.h"

namespace glb::ui {

// Adds a module's resource table to the chain (a module registers once when it is loaded); a
// table registered twice is kept once. The table must stay valid until it is unregistered.
void RegisterResourceModule(const ResourceTable& table);
// Removes it from the chain and from the current-module stack (when it is unloaded).
void UnregisterResourceModule(const ResourceTable& table);
bool IsResourceModuleRegistered(const ResourceTable& table);

// The current module: the top of the stack, or null when nothing was made current.
const ResourceTable* CurrentResourceModule();

// Makes a module current for the life of the object and restores the previous one after it;
// a null module leaves the current one as it is.
class CurrentResourceModuleScope {
 public:
  explicit CurrentResourceModuleScope(const ResourceTable* module);
  ~CurrentResourceModuleScope();
  CurrentResourceModuleScope(const CurrentResourceModuleScope&) = delete;
  CurrentResourceModuleScope& operator=(const CurrentResourceModuleScope&) = delete;

 private:
  bool m_pushed;
};

// Lookups go to the current module first, then down the chain of registered modules, the most
// recently registered first. Null when none has it.
const DialogTemplate* FindDialogTemplate(int id);
const BitmapResource* FindBitmap(int id);

}  // namespace glb::ui
