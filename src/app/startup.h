#pragma once
// The program's entry: the launcher sequence up to the login window.
namespace velmo::app {

enum class Edition { Velmomax, Velmobase };

int runProgram(int argc, char** argv, Edition edition);

} // namespace velmo::app
