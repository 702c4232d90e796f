/*
 * Hands the command line to runLauncher and returns its exit code.
 */
#include "launcher/shell/startup.h"

int main(int argc, char **argv)
{
    return runLauncher(argc, argv);
}
