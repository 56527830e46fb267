#include "engine/platform/UrlOpener.h"

#include "engine/core/Log.h"

namespace Engine {

namespace {
std::vector<std::string>& OpenedUrls() {
    static std::vector<std::string> urls;
    return urls;
}
}  // namespace

void UrlOpener::Open(const std::string& url) {
    if (url.empty()) return;
    Log::Info("opening web address " + url);
    OpenedUrls().push_back(url);
}

const std::vector<std::string>& UrlOpener::Opened() { return OpenedUrls(); }

void UrlOpener::Clear() { OpenedUrls().clear(); }

}  // namespace Engine
