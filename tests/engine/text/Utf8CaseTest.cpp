// Upper-casing interface texts: the letters of the game's Latin and Cyrillic languages, scripts without case,
// and markup that must stay as written.
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace {

TEST(Utf8Case, UpperCasesTheLettersOfEveryInterfaceLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"next level", "NEXT LEVEL"},
        {"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},        // Polish
        {"größer über straße", "GRÖßER ÜBER STRAßE"},       // German: ß stays (no capital in common use)
        {"réessayer à côté, ça où", "RÉESSAYER À CÔTÉ, ÇA OÙ"},  // French
        {"¡año niño!", "¡AÑO NIÑO!"},                       // Spanish
        {"não ação", "NÃO AÇÃO"},                           // Portuguese
        {"ещё раз, уровень ёж", "ЕЩЁ РАЗ, УРОВЕНЬ ЁЖ"},       // Russian
        {"次のレベル 다음 레벨 下一关", "次のレベル 다음 레벨 下一关"},  // no case: unchanged
        {"x2 {0}% <sprite name=Coin>", "X2 {0}% <sprite name=Coin>"},  // markup kept
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Engine::Utf8::ToUpper(in), out) << in;
    EXPECT_EQ(Engine::Utf8::ToUpper("<b>bold</b>", false), "<B>BOLD</B>");
}

}  // namespace
