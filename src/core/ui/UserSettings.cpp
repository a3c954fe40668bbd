#include "core/ui/UserSettings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace zarq {
namespace {

QString Text(const QSettings& ini, const char* key) {
  const QVariant value = ini.value(QString::fromLatin1(key));
  // An unquoted value with commas comes back as a list; it was one text.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(", ");
  return value.toString();
}

}  // namespace

QString UserSettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/zarq-editor/settings.ini";
}

bool LoadUserSettings(const QString& path, UserSettings& settings) {
  settings = {};
  const QFileInfo file(path);
  if (!file.exists()) return true;  // no settings yet: the empty defaults
  if (!file.isFile() || !file.isReadable()) return false;
  QSettings ini(path, QSettings::IniFormat);
  ini.allKeys();  // the file is parsed on first use; only then is its status known
  if (ini.status() != QSettings::NoError) return false;
  settings.UpdatePageUrl = Text(ini, "Links/UpdatePageUrl");
  settings.DownloadPageUrl = Text(ini, "Links/DownloadPageUrl");
  settings.ForumPageUrl = Text(ini, "Links/ForumPageUrl");
  settings.MainGroupLink = Text(ini, "Links/MainGroupLink");
  settings.ModdingGroupLink = Text(ini, "Links/ModdingGroupLink");
  settings.AuthorHandle = Text(ini, "Credits/AuthorHandle");
  settings.AuthorContact = Text(ini, "Credits/AuthorContact");
  settings.CompilerHandle = Text(ini, "Credits/CompilerHandle");
  settings.CompilerContact = Text(ini, "Credits/CompilerContact");
  settings.MainGroupNumber = Text(ini, "Credits/MainGroupNumber");
  settings.ModdingGroupNumber = Text(ini, "Credits/ModdingGroupNumber");
  settings.DonationPicture = Text(ini, "Credits/DonationPicture");
  settings.AboutYear = Text(ini, "Credits/AboutYear");
  return true;
}

}  // namespace zarq
