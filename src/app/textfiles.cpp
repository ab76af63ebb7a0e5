#include "app/textfiles.h"
