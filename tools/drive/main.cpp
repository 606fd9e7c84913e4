/*
 * Turns the arguments into options, answers bad ones with the usage text, and otherwise plays the
 * commands from standard input.
 */
#include <cstdlib>
#include <iostream>

#include "drive/Driver.h"

int main(int count, char** arguments) {
  using namespace cookplay;
  DriveOptions options;
  try {
    // Starts at 1 to skip the program's name.
    options = DriveOptions::parse(Words({arguments + 1, arguments + count}));
  } catch (const std::runtime_error& failure) {
    std::cerr << "cookplay-drive: " << failure.what() << "\n\n" << Driver::usage;
    return EXIT_FAILURE;
  }
  return Driver(options, std::cout).run(std::cin, std::cerr);
}
