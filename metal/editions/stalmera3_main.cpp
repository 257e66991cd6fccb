// Replaced by the frame's start-up.
int main() { return 0; }
