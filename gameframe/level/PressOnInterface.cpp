/*
 * Climbs from the pressed object through its parents until one carries a button or canvas; null
 * skips the loop, giving false.
 */
#include "gameframe/level/PressOnInterface.h"

#include "frontend/menu/AppDefaultButton.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

bool PressOnInterface(const engine::Object* pressed) {
  for (const engine::Object* o = pressed; o; o = o->Parent())
    if (o->GetComponent<AppDefaultButton>() || o->GetComponent<engine::Button>() || o->GetComponent<engine::Canvas>())
      return true;
  return false;
}
