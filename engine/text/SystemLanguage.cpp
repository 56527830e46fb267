#include "engine/text/SystemLanguage.h"

#include <SDL2/SDL_locale.h>

namespace Engine {

std::string SystemLanguageTag() {
    // SDL reads the platform's setting: LANGUAGE, LC_ALL, LC_MESSAGES and LANG on Linux, the system locale
    // on Android and iOS. It is safe to call before SDL_Init.
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string tag;
    if (locales && locales[0].language) {
        tag = locales[0].language;
        if (locales[0].country) tag += std::string("-") + locales[0].country;
    }
    SDL_free(locales);
    if (tag == "C" || tag == "POSIX") tag.clear();
    return tag;
}

}  // namespace Engine
