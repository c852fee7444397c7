// The places where bytes from outside enter, each as a function that any input must leave standing. The tests feed
// them their corpus and seeded mutations of it; tools/scripts/fuzz.sh hands them to libFuzzer.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tarvexo {

class FuzzTarget {
public:
    static std::vector<std::string> Names();
    // A process can make only one: some start the whole game.
    static std::unique_ptr<FuzzTarget> Make(const std::string& name);
    // corpus/NAME.txt, one input a line. A finding is kept by adding it there.
    static std::vector<std::string> Corpus(const std::string& name);

    virtual ~FuzzTarget() = default;
    // Throws when the input broke a promise without crashing.
    virtual void Feed(std::string_view input) = 0;
};

// Changes one value deep inside a JSON text, or a few bytes of any other.
std::string Mutate(std::string_view input, std::minstd_rand& random);

}  // namespace tarvexo
