#include "app/store_location.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>

#include "model/calendar.h"
#include "shell/application.h"
#include "store/data_files.h"

std::filesystem::path UserStoreFile() {
  if (QCoreApplication::applicationName() != QLatin1String(TAnalyzerApp::Name))
    QCoreApplication::setApplicationName(QLatin1String(TAnalyzerApp::Name));
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return std::filesystem::path(folder.toStdString()) / "draws.sqlite";
}

std::string IsoDateOfDraw(int index) {
  const DrawDate d = DrawDateOf(index);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
  return text;
}

std::string OutputRefusal(const std::string& path) {
  const Status allowed = CheckOutputTarget(path, UserStoreFile());
  return allowed ? std::string() : allowed.Error() + "; nothing was written";
}
