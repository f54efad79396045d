#pragma once

class Session;
class StartupStore;

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>

#include "store/data_operations.h"

class QAction;

class QtWindowSystem;

// The main window's "File" popup: the user's draws managed from the window by the
// program itself, which holds the lock beside them, through the same store operations
// as pentivo-data (one implementation, two front ends). A CSV file dropped on the main
// window opens the same import preview. After every change the draw model is the
// stored history again and every open window is painted anew from it.
class FileMenu : public QObject {
 public:
  // `reportTool` is the pentivo-report program that "Write Report..." runs.
  FileMenu(Session& session, StartupStore& store, QtWindowSystem& system,
           std::filesystem::path reportTool);
  ~FileMenu() override;
  FileMenu(const FileMenu&) = delete;
  FileMenu& operator=(const FileMenu&) = delete;

  // Adds the popup to the main window's menu bar, before "Help", and takes file drops
  // on the main window. Call after the main window is made.
  void Install();

  // The import of `file`: the preview, then what the user chose there.
  void ImportFile(const QString& file);
  // Sets the items' texts and grays them by what can be done now.
  void UpdateItems();

  QMenu* Menu() const { return menu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Import();
  void Export();
  void Undo();
  void Backups();
  void WriteReport();
  // The model and every open window follow the stored history.
  void Follow();
  void Tell(const std::string& text) const;
  QWidget* Frame() const;
  // The store to change, or null after telling the user why it cannot be changed now.
  HistoryStore* StoreToChange() const;

  Session& session_;
  StartupStore& store_;
  QtWindowSystem& system_;
  std::filesystem::path reportTool_;
  QPointer<QMenu> menu_;
  QPointer<QWidget> frame_;
  QAction* undo_ = nullptr;
  QAction* report_ = nullptr;
  QPointer<QProcess> reporting_;
};

// The undo item's text: "Undo Import of 12 Draws", "Undo Entry of 1 Draw"; "Undo Last
// Change" when there is nothing to undo.
QString UndoItemText(const std::optional<UndoTarget>& next);
