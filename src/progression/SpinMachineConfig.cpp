#include "progression/SpinMachineConfig.h"

#include "engine/data/Reflection.h"

using namespace Corvane;

BB_REFLECT(RewardSetup) {
    t.Field("field1", &RewardSetup::field1).Field("field2", &RewardSetup::field2);
    t.Field("field3", &RewardSetup::field3).Field("weight", &RewardSetup::weight);
}
BB_REFLECT(SpinMachineConfig) {
    using S = SpinMachineConfig;
    t.Field("fakeResults", &S::fakeResults);
    t.Field("reward1Booster", &S::reward1Booster).Field("reward2Booster", &S::reward2Booster);
    t.Field("reward3Booster", &S::reward3Booster).Field("reward1Coin", &S::reward1Coin);
    t.Field("reward2Coin", &S::reward2Coin).Field("reward3Coin", &S::reward3Coin);
}
