/*
 * Registers the camera placement and lens fields for reflection, which keeps the header free of
 * the reflection include.
 */
#include "ui/CameraSetting.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::CameraSetting) {
    using C = Corvane::CameraSetting;
    t.Field("position", &C::position).Field("rotation", &C::rotation).Field("objectRotation", &C::objectRotation);
    t.Field("orthgraphic", &C::orthgraphic).Field("fieldOfView", &C::fieldOfView).Field("size", &C::size);
}
