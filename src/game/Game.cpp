// The game library; this unit keeps it non-empty while its first classes land.
namespace game {}
