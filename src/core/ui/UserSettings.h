#pragma once
// The user's own settings, read once at start: the addresses the start window
// opens or downloads and the personal details it and the about box show.
#include <QString>

namespace zarq {

struct UserSettings {
  // [Links]
  QString UpdatePageUrl;
  QString DownloadPageUrl;
  QString ForumPageUrl;
  QString MainGroupLink;
  QString ModdingGroupLink;
  // [Credits]
  QString AuthorHandle;
  QString AuthorContact;
  QString CompilerHandle;
  QString CompilerContact;
  QString MainGroupNumber;
  QString ModdingGroupNumber;
  QString DonationPicture;  // path of a picture file
  QString AboutYear;
};

// ~/.config/zarq-editor/settings.ini (or under $XDG_CONFIG_HOME).
QString UserSettingsPath();

// Reads the INI file at `path` into `settings`; a missing file or key leaves
// the empty default. False when the file exists but cannot be read as INI.
bool LoadUserSettings(const QString& path, UserSettings& settings);

}  // namespace zarq
