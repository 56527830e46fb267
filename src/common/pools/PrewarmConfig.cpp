/*
 * Maps the prewarm structures to their authored field names; only the template is marked required,
 * and `count` defaults to 0.
 */
#include "common/pools/PrewarmConfig.h"

#include "engine/data/Reflection.h"

using namespace Corvane::Common;

BB_REFLECT(Prewarm) { t.Field("template", &Prewarm::tmpl).Required().Field("count", &Prewarm::count); }
BB_REFLECT(PrewarmConfig) { t.Field("list", &PrewarmConfig::list); }
BB_REFLECT(PrewarmMapConfig) { t.Field("config", &PrewarmMapConfig::config); }
