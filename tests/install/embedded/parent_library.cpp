// A library of the parent's own, whatever it does.
int ParentLibraryAnswer() { return 42; }
