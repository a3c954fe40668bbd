#pragma once
// The start window's check for a newer version: the update page is downloaded
// and only searched for the marker; nothing on it is followed or run.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/Types.h"

namespace zarq {

inline constexpr std::string_view kUpdateMarker = "ZarqH";
inline constexpr int kUpdateTimeoutMs = 3000;
inline constexpr std::size_t kUpdatePageLimit = 2 * 1024 * 1024;

// The (up to) four bytes right behind the first marker, or nothing when the
// page lacks the marker.
std::optional<std::string> PublishedVersion(std::string_view page);

// An "http://" address as "https://"; any other text unchanged.
std::string SecureFormOf(const std::string& url);

struct UpdateOffer {
  bool newer = false;   // ask the user whether to update
  std::string pageUrl;  // the address the page came from, to open on 是
};

// Downloads the update page (HTTPS first where the address allows it) and
// offers an update only when the page arrived, carries the marker and names
// another version than `versionText`. An empty address skips the check.
UpdateOffer CheckForUpdate(const std::string& updatePageUrl, const GbkText& versionText);

}  // namespace zarq
