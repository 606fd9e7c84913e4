// Takes one measurement. tools/bench.sh provides a display, and runs this once for each.

#include <cstdlib>
#include <iostream>
#include <map>

#include "bench/Figures.h"

int main(int count, char** arguments) {
  using namespace cookplay;
  // A map sorts its keys, so the message below lists the names alphabetically, from "frames" to
  // "start", and not in this order.
  const std::map<std::string_view, void (*)(Report&)> measurements{{"logic", measureLogic},
                                                                   {"headless", measureHeadless},
                                                                   {"frames", measureFrames},
                                                                   {"memory", measureMemory},
                                                                   {"start", measureStart},
                                                                   {"minimised", measureMinimised}};
  // The count is tested first, because without an argument `arguments[1]` is null and cannot
  // become a `string_view`.
  if (count != 2 || !measurements.contains(arguments[1])) {
    std::cerr << "cookplay-bench: name one of";
    for (const auto& [name, measure] : measurements) std::cerr << ' ' << name;
    std::cerr << '\n';
    return EXIT_FAILURE;
  }

  try {
    Report report;
    measurements.at(arguments[1])(report);
    // A missed budget gives the same exit status as an exception, so a calling script stops for
    // either; the exception also leaves its message on the error stream.
    return report.hasMiss() ? EXIT_FAILURE : EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << "cookplay-bench: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
