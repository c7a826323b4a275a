#pragma once

// The large project the file and open benchmarks work on: variables in
// middle groups of a hundred, program pages of blocks with bound ports and
// visualization pages of widgets with links and parameters. One generator,
// so every benchmark that says "the project of N variables" means the same
// rows. Ports and links are bound to the project's own variables one after
// the other, one binding in a hundred to a variable that is missing, so a
// project four times as large is four times the same kind of project.

#include <string>

class DB_Project_File;

namespace BenchProjectFill {

struct Shape {
    int middleGroups = 500;            //!< of `variablesPerMiddleGroup` variables each
    int variablesPerMiddleGroup = 100;
    int fbPages = 200;
    int blocksPerPage = 25;
    int widgetPages = 100;
    int widgetsPerPage = 50;
};

// Adds the variables, program pages and visualization pages of `shape`.
void fill(DB_Project_File& project, const Shape& shape);

// Creates the project file `path` holding a project of `shape`; false with
// `error` set when it cannot be written.
bool write(const std::string& path, const Shape& shape, std::string* error);

// Rewrites the record tables of the project file `path` with their rows at
// rowids 1, 2, 3, ... in the order they had, as files written before rows
// had gaps hold them; false with `error` set when it cannot.
bool removeGaps(const std::string& path, std::string* error);

} // namespace BenchProjectFill
