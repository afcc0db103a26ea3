// A fuzz target without libFuzzer, for the test suite: runs the target over
// every file of the folders given (its corpus, the inputs that once broke it
// among them) and over a fixed set of random inputs. A broken invariant
// aborts, as under the fuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

int main(int argc, char** argv)
{
    long dateien = 0;
    for (int i = 1; i < argc; ++i) {
        std::error_code fehler;
        for (const auto& eintrag : std::filesystem::directory_iterator(argv[i], fehler)) {
            if (!eintrag.is_regular_file())
                continue;
            std::ifstream f(eintrag.path(), std::ios::binary);
            const std::vector<std::uint8_t> daten((std::istreambuf_iterator<char>(f)),
                                                  std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(daten.data(), daten.size());
            ++dateien;
        }
    }
    std::mt19937 zufall(20240);
    std::vector<std::uint8_t> daten;
    for (int lauf = 0; lauf < 2000; ++lauf) {
        daten.resize(zufall() % 200);
        for (auto& b : daten)
            b = static_cast<std::uint8_t>(zufall());
        LLVMFuzzerTestOneInput(daten.data(), daten.size());
    }
    std::printf("%ld Dateien und 2000 Zufallseingaben ohne Befund\n", dateien);
    return 0;
}
