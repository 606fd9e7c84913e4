/*
 * Sends calls and questions to the platform's Java side, each with the path of its class.
 */
#include "bridge/JavaClasses.h"

#include "engine/Engine.h"

namespace cookplay {

void JavaClass::call(std::string method, std::vector<JavaArgument> arguments) const {
  engine().platform().java.call({path(), std::move(method), std::move(arguments)});
}

// A missing answer is passed on as it is, so the caller can choose a fallback, as
// `GameApp::isOpenFromList` does.
std::optional<int> JavaClass::askInt(std::string method) const {
  return engine().platform().java.askInt({path(), std::move(method)});
}

bool JavaClass::askBool(std::string method) const {
  return engine().platform().java.askBool({path(), std::move(method)}).value_or(false);
}

std::string JavaClass::askText(std::string method, std::vector<JavaArgument> arguments) const {
  return engine().platform().java.askText({path(), std::move(method), std::move(arguments)}).value_or("");
}

}  // namespace cookplay
