#pragma once
#include <QString>

namespace zarq {

// Menu captions are stored with the accelerator behind "&", as "文件&(F)";
// Qt marks the letter itself, so this gives "文件(&F)". Other texts are kept.
QString MenuText(const char* storedUtf8);

}  // namespace zarq
