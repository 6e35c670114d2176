// The name the save file and the data folder carry.
namespace App { extern const char* const kGameName; const char* const kGameName = "Pello"; }
