/*
 * Hands control to the shared runProgram with the Velmomax edition and its command registration.
 */
#include "app/startup.h"
#include "tools/comandi_velmomax.h"

int main(int argc, char** argv) {
    return velmo::app::runProgram(argc, argv, velmo::util::Edition::Velmomax,
                                  velmo::tools::registraComandiVelmomax);
}
