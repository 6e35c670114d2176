/*
 * Copies a profile into its saved form and raises an event at every star or language set, even for
 * an unchanged value.
 */
#include "playerdata/ProfileSave.h"

ProfileSave::ProfileSave(const Profiles::Profile& profile)
    : Games(profile.Games),
      Created(profile.Created),
      FirstTime(profile.FirstTime),
      Muted(profile.Muted),
      _stars(profile._stars),
      _language(profile._language) {}

// The field is written before the event, so a handler that calls Stars() gets the new value.
void ProfileSave::SetStars(int32_t stars) {
  _stars = stars;
  OnScoreChanged(stars);
}

void ProfileSave::SetLanguage(const std::string& code) {
  _language = code;
  OnLanguageChanged(_language);
}
