// A tree view on QTreeWidget, with the platform's item handles and selection notifications.
#pragma once

#include <QTreeWidget>
#include <cstdint>
#include <unordered_map>

#include "platform/ui/image_list.h"
#include "platform/ui/qt/dialog_run.h"
#include "platform/ui/tree_view.h"

namespace glb::ui::qt {

class TreeWidget : public QTreeWidget {
 public:
  TreeWidget(QWidget* parent, std::uint32_t styles);
  void SetSite(ControlSite* site) { m_site = site; }

  TreeItem Insert(const QString& text, int image, int selectedImage, std::intptr_t data,
                  TreeItem parent);
  bool Delete(TreeItem item);
  void DeleteAll();
  int Count() const { return static_cast<int>(m_items.size()); }
  TreeItem Selected() const;
  TreeItem Parent(TreeItem item) const;
  TreeItem FirstChild(TreeItem item) const;
  TreeItem NextSibling(TreeItem item) const;
  std::intptr_t Data(TreeItem item) const;
  QString Text(TreeItem item) const;
  bool Select(TreeItem item);
  unsigned State(TreeItem item) const;
  bool SetState(TreeItem item, unsigned state, unsigned mask);
  void SetImages(const ImageList& images);

  QTreeWidgetItem* Find(TreeItem item) const;
  TreeItem Handle(const QTreeWidgetItem* item) const;

 private:
  void ApplyIcon(QTreeWidgetItem* item) const;
  void Forget(QTreeWidgetItem* item);
  void ReportSelection();

  ControlSite* m_site = nullptr;
  std::unordered_map<std::uint64_t, QTreeWidgetItem*> m_items;
  std::uint64_t m_nextId = 1;
  ImageList m_images;
  TreeItem m_reported;
  TreeItem m_iconSelected;
  int m_quiet = 0;  // > 0 while items are deleted: one notification afterwards
};

}  // namespace glb::ui::qt
