/*
 * Wires the knights' reactions to game events from authored data. The bus receives the whole event
 * list and the attitude controller the list of attitudes, while each trigger receives the one
 * event type set for it. These objects are handed over as arguments and are not bound in the
 * container themselves.
 */
#include "boot/installers/EmoteInstaller.h"

#include "destruction/emotes/EmoteTriggers.h"
#include "destruction/emotes/GameEventBus.h"
#include "engine/data/Reflection.h"
#include "engine/di/Container.h"

BB_REFLECT(Corvane::EmoteInstaller) {
    using I = Corvane::EmoteInstaller;
    t.Base<Corvane::AssetInstaller>();
    t.Field("allEvents", &I::allEvents).Field("allAttitudes", &I::allAttitudes);
    t.Field("missedEvent", &I::missedEvent).Field("startGameEvent", &I::startGameEvent);
    t.Field("knightDiedEvent", &I::knightDiedEvent).Field("anyKnightDiedEvent", &I::anyKnightDiedEvent);
    t.Field("bigDamageEvent", &I::bigDamageEvent).Field("multipleMissEvent", &I::multipleMissEvent);
    t.Field("tntExplosionEvent", &I::tntExplosionEvent).Field("perfectEvent", &I::perfectEvent);
    t.Field("levelFailedEvent", &I::levelFailedEvent).Field("levelCompletedEvent", &I::levelCompletedEvent);
    t.Field("tauntEvent", &I::tauntEvent);
}

namespace Corvane {

void EmoteInstaller::InstallBindings(Engine::Container& container) {
    // The bus stays ahead of the triggers, so it is built before them.
    container.Bind<GameEventBus>().AsSingle().WithArguments(allEvents).NonLazy();
    // The triggers' events share the type GameEventType, so injection by type could not tell them
    // apart; passing each one as an argument ties it to its trigger.
    container.Bind<MissedEventTrigger>().AsSingle().WithArguments(missedEvent).NonLazy();
    container.Bind<AttitudeController>().AsSingle().WithArguments(allAttitudes).NonLazy();
    container.Bind<StartGameEventTrigger>().AsSingle().WithArguments(startGameEvent).NonLazy();
    container.Bind<KnightDiedEventTrigger>().AsSingle().WithArguments(knightDiedEvent).NonLazy();
    container.Bind<AnyKnightDiedTrigger>().AsSingle().WithArguments(anyKnightDiedEvent).NonLazy();
    container.Bind<BigDamageTrigger>().AsSingle().WithArguments(bigDamageEvent).NonLazy();
    container.Bind<MultipleMissTrigger>().AsSingle().WithArguments(multipleMissEvent).NonLazy();
    container.Bind<TNTExplosionTrigger>().AsSingle().WithArguments(tntExplosionEvent).NonLazy();
    container.Bind<PerfectTrigger>().AsSingle().WithArguments(perfectEvent).NonLazy();
    container.Bind<LevelFailedTrigger>().AsSingle().WithArguments(levelFailedEvent).NonLazy();
    container.Bind<LevelCompletedTrigger>().AsSingle().WithArguments(levelCompletedEvent).NonLazy();
    // The event for the start of aiming is authored in the field tauntEvent.
    container.Bind<AimStartedTrigger>().AsSingle().WithArguments(tauntEvent).NonLazy();
}

}  // namespace Corvane
