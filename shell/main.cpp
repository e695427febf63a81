/*
 * Passes the command line unchanged to QuizzleMain, whose result becomes the exit code.
 */
#include "shell/shell.h"

int main(int argc, char** argv)
{
    return QuizzleMain(argc, argv);
}
