// The program body: creates the windows and runs the event loop.
int main() { return 0; }
