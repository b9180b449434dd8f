#include "platform/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// The font and cache directories are the system's defaults. The generic families prefer
// what the system's rules put first for them; each face the layout uses falls back to its
// generic family; fonts render as the system's rules set by default (antialiased, slight
// hinting, the default LCD filter); the user's own file may change any of it.
constexpr const char* kConfiguration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>
  <match target="pattern">
    <test qual="any" name="family"><string>Sans Serif</string></test>
    <edit name="family" mode="assign" binding="same"><string>sans-serif</string></edit>
  </match>
  <alias><family>Liberation Sans</family><default><family>sans-serif</family></default></alias>
  <alias><family>Liberation Serif</family><default><family>serif</family></default></alias>
  <alias><family>Liberation Mono</family><default><family>monospace</family></default></alias>
  <alias><family>Comic Neue</family><default><family>sans-serif</family></default></alias>
  <alias binding="same"><family>sans-serif</family>
    <prefer><family>DejaVu Sans</family><family>Liberation Sans</family></prefer></alias>
  <alias binding="same"><family>serif</family>
    <prefer><family>DejaVu Serif</family><family>Liberation Serif</family></prefer></alias>
  <alias binding="same"><family>monospace</family>
    <prefer><family>DejaVu Sans Mono</family><family>Liberation Mono</family></prefer></alias>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
  <include ignore_missing="yes" prefix="xdg">fontconfig/fonts.conf</include>
</fontconfig>
)";

bool HasFamily(FcConfig* config, const char* wanted) {
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch;
             ++n) {
            if (std::strcmp(reinterpret_cast<const char*>(family), wanted) == 0) return true;
        }
    }
    return false;
}

}  // namespace

bool UseOwnFontConfiguration() {
    if (std::getenv("FONTCONFIG_FILE") != nullptr || std::getenv("FONTCONFIG_PATH") != nullptr) {
        return false;
    }
    // Made directly rather than through FcInitLoadConfig, which also reads every sample file
    // fontconfig ships, only to list their descriptions.
    FcConfig* config = FcConfigCreate();
    if (config == nullptr) return false;
    const bool usable =
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kConfiguration),
                                       FcFalse) == FcTrue &&
        FcConfigBuildFonts(config) == FcTrue && HasFamily(config, "Liberation Sans") &&
        FcConfigSetCurrent(config) == FcTrue;
    FcConfigDestroy(config);  // the current configuration holds its own reference
    return usable;
}

}  // namespace platform
