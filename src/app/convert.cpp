#include "app/convert.h"
