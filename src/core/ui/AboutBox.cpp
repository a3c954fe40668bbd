/*
 * Joins the fixed program title with the year, handle and contact from the settings, and shows the
 * text in an information box.
 */
#include "core/ui/AboutBox.h"

#include "platform/Platform.h"

namespace zarq {

std::string AboutText(const UserSettings& settings) {
  // The box has always named version 2.0, while the caption says 2.1.
  QString yearAndAuthor = settings.AboutYear;
  // The space goes in only between two non-empty parts, so a lone one gets no stray blank.
  if (!yearAndAuthor.isEmpty() && !settings.AuthorHandle.isEmpty()) yearAndAuthor += ' ';
  yearAndAuthor += settings.AuthorHandle;
  return "Zarq修改器V2.0\r\n\r\n" + yearAndAuthor.toStdString() + "\r\n\r\n" + settings.AuthorContact.toStdString();
}

void ShowAboutBox(const UserSettings& settings) {
  platform::Current().MessageBox(AboutText(settings), "关于", platform::Buttons::Ok, platform::Icon::Information);
}

}  // namespace zarq
