#include "platform/browser.h"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace cinder::platform {

Status OpenUrl(const std::string& url) {
  // The system would as happily open a local file or another application's link.
  if (!url.starts_with("https://") && !url.starts_with("http://")) return {"not a web address: " + url};
  if (SDL_OpenURL(url.c_str()) != 0) return {"cannot open " + url + ": " + SDL_GetError()};
  return {};
}

}  // namespace cinder::platform
