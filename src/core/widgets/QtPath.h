// File names at the boundary between the program and Qt. A file name is the system's bytes
// (UTF-8), never Windows-1251: a folder named "Данные" or "café" opens like any other. Only file
// contents and messages go through ToQt/FromQt (QtText.h).
#pragma once

#include <QFile>
#include <QString>

#include <string>

namespace quillet {

inline QString PathToQt(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

inline std::string PathFromQt(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace quillet
