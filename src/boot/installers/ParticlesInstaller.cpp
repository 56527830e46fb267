/*
 * Makes the authored particle templates injectable for the objects that spawn them. They share one
 * type, so the id is what separates them, and a request has to use both the type and the exact id.
 * The container gets plain pointers, while the shared ownership stays with this installer.
 */
#include "boot/installers/ParticlesInstaller.h"

#include "engine/data/Reflection.h"
#include "engine/di/Container.h"

BB_REFLECT(Corvane::ParticlesInstaller) {
    using P = Corvane::ParticlesInstaller;
    t.Base<Corvane::AssetInstaller>();
    t.Field("brickDestroyParticle", &P::brickDestroyParticle).Required();
    t.Field("cannonballDestroyParticle", &P::cannonballDestroyParticle).Required();
    t.Field("barrelPerfectDestroyParticle", &P::barrelPerfectDestroyParticle).Required();
    t.Field("barrelDestroyParticle", &P::barrelDestroyParticle).Required();
    t.Field("waterSplashesParticle", &P::waterSplashesParticle).Required();
}

namespace Corvane {

void ParticlesInstaller::InstallBindings(Engine::Container& container) {
    // The ids are plain strings: a renamed id still compiles, but requests that use the old text
    // no longer match a binding.
    container.Bind<Engine::Template>().WithId("BrickDestroyParticle").FromInstance(brickDestroyParticle.get());
    container.Bind<Engine::Template>().WithId("CannonballDestroyParticle").FromInstance(cannonballDestroyParticle.get());
    container.Bind<Engine::Template>().WithId("BarrelPerfectDestroyParticle").FromInstance(barrelPerfectDestroyParticle.get());
    container.Bind<Engine::Template>().WithId("BarrelDestroyParticle").FromInstance(barrelDestroyParticle.get());
    container.Bind<Engine::Template>().WithId("WaterSplashesParticle").FromInstance(waterSplashesParticle.get());
}

}  // namespace Corvane
