#pragma once

// Below everything.
#include <vector>
