/*
 * Queues the line by pointer, so the label must outlive the list; invisible ones are skipped.
 */
#include "engine/Label.h"

namespace cookplay {

void Label::draw(DrawList& list, const Transform& toWorld) const {
  if (line.empty() || opacity() == transparent || !toWorld.inverse()) return;
  list.items.emplace_back(Text{.text = &line, .style = &style, .transform = toWorld, .opacity = opacity()});
}

}  // namespace cookplay
