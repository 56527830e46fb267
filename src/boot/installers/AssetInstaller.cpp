/*
 * Registers both installer types with reflection, exposing the installer list and parent scene by
 * name.
 */
#include "boot/installers/AssetInstaller.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::AssetInstaller) {}
BB_REFLECT(Corvane::ContextInstallers) {
    t.Field("installers", &Corvane::ContextInstallers::installers);
    t.Field("parentScene", &Corvane::ContextInstallers::parentScene);
}
