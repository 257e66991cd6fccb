// Replaced by the construction calculator's start-up.
int main() { return 0; }
