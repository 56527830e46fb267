/*
 * Registers the fields of the biome structs with reflection under string names, so that code
 * working by name can reach the biome list and the materials and switches of its entries.
 */
#include "environment/BiomeConfig.h"

#include "engine/data/Reflection.h"

using namespace Corvane;

BB_REFLECT(BiomeEntry) {
    t.Field("groundMat", &BiomeEntry::groundMat).Field("waterMat", &BiomeEntry::waterMat);
    t.Field("bossWaterMat", &BiomeEntry::bossWaterMat).Field("skyMat", &BiomeEntry::skyMat);
    t.Field("mapMat", &BiomeEntry::mapMat).Field("treeEnabled", &BiomeEntry::treeEnabled);
    t.Field("treeOverrideMat", &BiomeEntry::treeOverrideMat).Field("palmEnabled", &BiomeEntry::palmEnabled);
    t.Field("palmOverrideMat", &BiomeEntry::palmOverrideMat);
}
BB_REFLECT(BiomeConfig) {
    t.Field("castlesPerBiome", &BiomeConfig::castlesPerBiome).Field("biomes", &BiomeConfig::biomes);
}
