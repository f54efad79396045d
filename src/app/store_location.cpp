#include "app/store_location.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "shell/application.h"
#include "store/data_files.h"

std::filesystem::path UserStoreFile() {
  if (QCoreApplication::applicationName() != QLatin1String(TAnalyzerApp::Name))
    QCoreApplication::setApplicationName(QLatin1String(TAnalyzerApp::Name));
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return std::filesystem::path(folder.toStdString()) / "draws.sqlite";
}

std::string OutputRefusal(const std::string& path) {
  const Status allowed = CheckOutputTarget(path, UserStoreFile());
  return allowed ? std::string() : allowed.Error() + "; nothing was written";
}
