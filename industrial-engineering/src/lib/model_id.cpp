#include "lib/model_id.h"
