// The board model: counting options and emptying the board.
#include "model/board.h"
