int main() {}  // TODO(playtest): everything.
