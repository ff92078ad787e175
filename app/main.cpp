// Tarnwick: the application object and the program's entry.
#include "app/CCalculatorApp.h"

CCalculatorApp theApp;

int main(int argc, char** argv) {
    return AfxWinMain(argc, argv, kDesktopId);
}
