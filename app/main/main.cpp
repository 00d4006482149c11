/*
 * Starts the program from its arguments and runs the game on it.
 */
#include "app/program/game_main.h"
#include "platform/program_start.h"

int main(int argc, char** argv) { return nk::gameMain(nk::startProgram(argc, argv)); }
