#pragma once
// A box handed out by a shop, the fairy or the offline reward: the count of its kind rises and is
// stored, the hub's box button follows, and (unless the source keeps it for later) one box of it
// opens at once. The one place every such source goes through.
class Box_Grant {
public:
    // False, granting nothing, for a kind outside the save state's box counts.
    static bool Give(int kind, int count, bool open = true);
};
