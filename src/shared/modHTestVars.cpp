#include "shared/modHTestVars.h"

namespace modHTestVars {
QString sUserNameH;
} // namespace modHTestVars
