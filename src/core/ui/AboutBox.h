#pragma once
// The about box of the main window's 帮助 menu.
#include <string>

#include "core/ui/UserSettings.h"

namespace zarq {

// Three paragraphs, CR LF line breaks: the program and version, the year with
// the author's handle, and the author's contact.
std::string AboutText(const UserSettings& settings);
void ShowAboutBox(const UserSettings& settings);

}  // namespace zarq
