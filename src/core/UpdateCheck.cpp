#include "core/UpdateCheck.h"

#include <algorithm>
#include <cctype>

#include "platform/Platform.h"

namespace zarq {

std::optional<std::string> PublishedVersion(std::string_view page) {
  // The marker and the version are ASCII, so the raw UTF-8 bytes are searched
  // as they are: decoding first could only fail on pages we do not care about.
  const std::size_t at = page.find(kUpdateMarker);
  if (at == std::string_view::npos) return std::nullopt;
  return std::string(page.substr(at + kUpdateMarker.size(), 4));
}

std::string SecureFormOf(const std::string& url) {
  constexpr std::string_view plain = "http://";
  if (url.size() < plain.size()) return url;
  const bool isPlain = std::equal(plain.begin(), plain.end(), url.begin(),
                                  [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  return isPlain ? "https://" + url.substr(plain.size()) : url;
}

UpdateOffer CheckForUpdate(const std::string& updatePageUrl, const GbkText& versionText) {
  UpdateOffer offer;
  if (updatePageUrl.empty()) return offer;
  platform::Platform& desktop = platform::Current();
  offer.pageUrl = SecureFormOf(updatePageUrl);
  platform::HttpResult page = desktop.HttpGet(offer.pageUrl, kUpdateTimeoutMs, kUpdatePageLimit);
  if (!page.ok && offer.pageUrl != updatePageUrl) {
    // The site may not offer HTTPS; the page is only compared, so the plain
    // address is safe to read.
    offer.pageUrl = updatePageUrl;
    page = desktop.HttpGet(offer.pageUrl, kUpdateTimeoutMs, kUpdatePageLimit);
  }
  if (!page.ok) return offer;
  const std::optional<std::string> published = PublishedVersion(page.body);
  offer.newer = published && *published != versionText;
  return offer;
}

}  // namespace zarq
