// Placeholder until the Qt window layer lands.
namespace ps { int qtHostPlaceholder = 0; }
