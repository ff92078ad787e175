// Prints the normalised formula and the first peak of its argument.
#include <tarnwick/Calculation.h>

#include <cstdio>

int main(int argc, char** argv) {
    const tarnwick::Result result = tarnwick::Calculate(argc > 1 ? argv[1] : "C6H6");
    if (!result.accepted) {
        return 1;
    }
    std::printf("%s %.6f %.6f\n", result.normalised.c_str(), result.peaks.front().mass,
                result.peaks.front().intensity);
    return 0;
}
