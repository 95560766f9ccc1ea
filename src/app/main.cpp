int main() {}  // TODO(app): the window and its loop.
