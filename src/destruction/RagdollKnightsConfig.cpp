/*
 * Registers the knights' template and the camera flag with reflection under their member names.
 */
#include "destruction/RagdollKnightsConfig.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::RagdollKnightsConfig) {
    t.Field("ragdollKnightsTemplate", &Corvane::RagdollKnightsConfig::ragdollKnightsTemplate);
    t.Field("cameraFocusEnabled", &Corvane::RagdollKnightsConfig::cameraFocusEnabled);
}
