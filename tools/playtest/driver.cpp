// TODO(playtest): everything.
