#pragma once

#include <QString>

// The program's version ("2.7.2"), as the build defines it once for every part of the program.
QString VersaoPrograma();
