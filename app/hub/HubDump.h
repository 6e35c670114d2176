#pragma once
// Adds the hub's sections to the automation dump: "profile" (the current
// profile) and "save" (the user record and its file).
class HubDump {
 public:
  static void Register();
};
