/*
 * Defines the single ModelStateRecord instance that all windows and computations share.
 */
#include "model/ModelState.h"

ModelStateRecord ModelState;
