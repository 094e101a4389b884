// A package whose units have no Register routine: the designer must refuse it.
extern "C" void Initialize() {}
extern "C" void Finalize() {}
