// An empty program that builds, does nothing and returns 0.
int main() {}
