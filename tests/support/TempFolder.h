#pragma once

#include "engine/base/TempFolder.h"
