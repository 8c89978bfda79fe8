// The built-in puzzle catalogue, cut into lines once.
#include "puzzles/catalogue.h"

namespace quimbel {

// Generated at build time from catalogue.txt.
extern const char CatalogueText[];

const Catalogue& builtInCatalogue()
{
    static const Catalogue lines = catalogueLines(CatalogueText);
    return lines;
}

}  // namespace quimbel
