// One libFuzzer target per reader: the target's name (BB_FUZZ_TARGET) picks its reader in FuzzReaders.h.
#include "FuzzReaders.h"

#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto read = [] {
        // Every rejected input logs; the fuzzer's own output is what matters.
        Engine::Log::SetSink([](Engine::LogLevel, std::string_view) { return false; });
        Engine::Paths::SetDataDir(Fuzz::TempFolder(BB_FUZZ_TARGET "-data"));
        return Fuzz::ReaderFor(BB_FUZZ_TARGET);
    }();
    read(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
