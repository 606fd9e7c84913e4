/*
 * Builds the one shared object on the first call.
 */
#include "state/SharedState.h"

namespace cookplay {

SharedState& state() {
  static SharedState shared;
  return shared;
}

}  // namespace cookplay
