#include "bezique_piquet/bezique.h"

// Not playable yet: the shell shows its notice until the entry is filled in here.
void bezique_register() {}
