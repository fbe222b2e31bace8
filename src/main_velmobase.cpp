#include "app/startup.h"

int main(int argc, char** argv) { return velmo::app::runProgram(argc, argv, velmo::app::Edition::Velmobase); }
