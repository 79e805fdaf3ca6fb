// The screen toolkit grows here; this unit keeps the library non-empty until its first widget lands.
namespace ui {}
