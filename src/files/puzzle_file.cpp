// The puzzle file record.
#include "model/board.h"
