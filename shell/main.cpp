/*
 * Starts the shell through QuizzleMain, leaving its arguments at their defaults.
 */
#include "shell/shell.h"

int main()
{
    return QuizzleMain();
}
